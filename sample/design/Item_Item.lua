-- The items of the sample, by id.
return {
    [1001] = { Name = "青竹笔", Description = "竹杆的笔，落字轻快。", Price = 12 },
    [1002] = { Name = "松烟墨", Description = "松木烧出的墨，黑而有光。", Price = 30 },
    [1003] = { Name = "澄心纸", Description = "一刀白纸，可写千行。", Price = 8 },
}
