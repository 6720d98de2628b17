-- A name or a chat line that one of these patterns matches is refused.
return {
    { Data = [[(?i)free\s*gold]] },
    { Data = "代.{0,2}练" },
}
