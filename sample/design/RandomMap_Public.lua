-- The sample's shared random maps, by scene template id (17000000 to 17099999).
return {
    [17000001] = { Name = "雾隐山谷" },
    [17000002] = { Name = "落花古渡" },
}
