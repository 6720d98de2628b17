-- The sample game's entry. The launcher runs this file once the script bundle is loaded; from here on the scripts
-- finish the start-up and then run the game.

require "design_data"
require "sample/message_mgr"

-- What the client asks of every game's main script.
function GetFormulaFunc(id)
    return nil
end

-- The sample's own events.
UIEvents = {
    HomeShown = 20001,
    ServerAnswered = 20002,
}

-- The player's frame-rate choice: the main behaviour's sleeping limiter, which caps frames at the lower rate that
-- power saving asks for, runs only once this switch is cleared.
Quill.Engine.Main.m_bEnableFPSLimit = false

local StartUp = require "sample/start_up"
Quill.Engine.CCoroutineMgr.Inst:StartCoroutine(StartUp.Run)
