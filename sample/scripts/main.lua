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

local StartUp = require "sample/start_up"
Quill.Engine.CCoroutineMgr.Inst:StartCoroutine(StartUp.Run)
