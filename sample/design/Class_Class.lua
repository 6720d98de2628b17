-- The player classes of the sample, by class id. Portraits are named "hplayer_" and the id.
return {
    [1] = { Name = "书生", Description = "以笔为剑，字字成章。" },
    [2] = { Name = "画师", Description = "一笔山水，一笔人间。" },
    [3] = { Name = "琴师", Description = "弦上有风，指下有雨。" },
}
