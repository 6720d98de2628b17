-- The figures of the world level, by the order they are built in. A player's figure comes from the tables of its
-- class and gender (model, controller, weapon); any other names its model and controller. Category is the client-object
-- root it stands under, Layer the layer its whole tree is drawn on; Part and Slot add a child part on a slot of the
-- figure's model; Waits holds the figure's loads back until the world shows it.
return {
    [1] = { Name = "Player", Class = "eClass4", Gender = 0, Category = "MainPlayer", Layer = "MainPlayer",
            Position = { 0, 0, 0 }, Turn = 0, Part = "Character/Part/hat01/hat01.prefab", Slot = "HeadTop" },
    [2] = { Name = "Swordsman", Class = "eClass2", Gender = 0, Category = "OtherPlayer", Layer = "OtherPlayer",
            Position = { -1.7, 0, 1.4 }, Turn = 20 },
    [3] = { Name = "Swordswoman", Class = "eClass6", Gender = 1, Category = "OtherPlayer", Layer = "OtherPlayer",
            Position = { 1.7, 0, 1.4 }, Turn = -20, Part = "Character/Part/hat01/hat01.prefab", Slot = "HeadTop" },
    [4] = { Name = "Guard", Model = "Character/Player/230pc05_zy01/Prefab/230pc05_zy01.prefab",
            Controller = "Character/Motion/Class5_M.overrideController", Animator = "LeadingModelAnimator",
            Weapon = "Character/Weapon/sword016_js/sword016_js.prefab", Rest = "MainAce_Wuqi_Def",
            Hand = "MainAce_R_Wuqi02", Category = "Npc", Layer = "NPC", Position = { -0.9, 0, 3.6 }, Turn = 0 },
    [5] = { Name = "Sentry", Model = "Character/Player/230pc05_zy01/Prefab/230pc05_zy01.prefab",
            Controller = "Character/Motion/Class5_M.overrideController", Animator = "LeadingModelAnimator",
            Category = "Npc", Layer = "NPC", Position = { 1.0, 0, 3.8 }, Turn = 0, Waits = true },
}
