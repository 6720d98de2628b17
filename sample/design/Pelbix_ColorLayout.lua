-- The colour names that chat and game texts may write, and the toolkit colours that they stand for.
return {
    ["[sky]"] = { Color = "[66CCFF]" },
    ["[gold]"] = { Color = "[FFD700]" },
}
