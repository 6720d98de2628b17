-- What these patterns match in a chat line is masked, in this order.
return {
    { Data = [[(?i)\bidiot\b]] },
    { Data = "笨蛋" },
}
