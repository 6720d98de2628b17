-- The script half of the design data. Require it before the design data is loaded.
--
-- Afterwards every design table is a global that reads like a plain one, with [], #, pairs and ipairs, although it
-- is a userdata and its entries stay in the file:
--
--     print(Item_Item[id].Name)
--     for id, item in pairs(Item_Item) do ... end
--
-- Compiled code looks its values up through the globals that are defined here, so it sees a design table that a
-- script has replaced by a plain one, too.
local DesignData = {}

-- The native functions answer a text or a table as a number and one of these forms.
local TEXT <const>, BINARY_TABLE <const> = 1, 2
-- What bddnext is told about a table of the file.
local WALK_BINARY <const> = 1

-- The native functions do not exist until the load starts. The first two take a table as its handle or its userdata.
local getValue, getNext, getText, newProxy

-- By handle. While a script holds a table of the file, every lookup of it gives the same userdata.
local proxies = setmetatable({}, { __mode = "v" })
-- By address, which is all that compiled code keeps of them: they must never be collected.
local scriptTables = {}
-- The names of the globals that are design tables. Each keeps the rows that have been asked for by key, as userdata,
-- not their entries.
local imported = {}

local function resolve(value, form)
    if not form then return value end
    if form == TEXT then return getText(value) end
    if form ~= BINARY_TABLE then return scriptTables[value] end
    local proxy = proxies[value]
    if not proxy then
        proxy = newProxy(value)
        proxies[value] = proxy
    end
    return proxy
end

local function nextInFile(design, key)
    local nextKey, value, form = getNext(design, key)
    return nextKey, resolve(value, form)
end

-- Every value on its way to compiled code passes through here.
local function lend(value)
    if type(value) == "table" then scriptTables[_lua_get_table_pointer(value)] = value end
    return value
end

local function lent(address)
    return scriptTables[address] or error("this script table was never handed to compiled code")
end

_bdd_common_metatable = {
    __name = "design table",
    -- Until the design data is imported; then a native function that resolves values as `resolve` does, without
    -- calling a script function.
    __index = function(self, key) return resolve(getValue(self, key)) end,
    __newindex = function() error("Binary design data can not be set", 2) end,
    __len = function(self) return _bdd_len(self) end,
    __pairs = function(self) return nextInFile, self, nil end,
}

_bdd_ref2val = resolve

function _bdd_getvalue_from_bdd(handle, key)
    return resolve(getValue(handle, key))
end

function _bdd_getvalue_from_luatbl(address, key, isRoot)
    if isRoot then return lend(rawget(_G, key)) end
    return lend(lent(address)[key])
end

function bddnext(handle, key, _, kind)
    if kind == WALK_BINARY then return nextInFile(handle, key) end
    if handle == _bdd_get_tbl_handle(_bdd_get_g_tbl()) then
        local name = nextInFile(handle, key)
        return name, lend(rawget(_G, name))
    end
    local nextKey, value = next(lent(handle), key)
    return nextKey, lend(value)
end

-- The checker looks a script table up by its address, so it must know the tables that it is given.
local checkMatch
local function checkLentMatch(...)
    if select("#", ...) == 2 then lend((select(2, ...))) end
    return checkMatch(...)
end

function _import_bddtable()
    getValue, getNext = _bdd_tbl_getvalue_from_bin, _bdd_next
    getText, newProxy = _bdd_get_str_by_ref, _bdd_get_ud_by_ref
    if _bdd_cpp_test_match ~= checkLentMatch then
        checkMatch, _bdd_cpp_test_match = _bdd_cpp_test_match, checkLentMatch
    end

    for name in pairs(imported) do rawset(_G, name, nil) end
    -- The tables of an earlier file, and the rows that they kept, mean nothing in this one.
    imported, proxies = {}, setmetatable({}, { __mode = "v" })
    local index = _bdd_index_of(proxies)
    _bdd_common_metatable.__index = index
    -- A load that failed has been logged, and leaves nothing to import.
    if BddReader.Inst.loadPercent < 1 then return end
    for name, design in pairs(_bdd_get_g_tbl()) do
        if type(design) == "userdata" then _bdd_keep_rows(design, index) end
        rawset(_G, name, design)
        imported[name] = true
    end
end

function _printFather(failing)
    local path = ""
    while rawget(failing, "___DDC_FATHER") do
        path = "[" .. tostring(failing.___DDC_FATHER_KEY) .. "]" .. path
        failing = failing.___DDC_FATHER
    end
    Quill.CLogMgr.Log("The tables differ in root" .. path)
end

-- Loads the design data again. Tables that were kept from the old file must be looked up anew.
function DesignData.Reload(fileName)
    _bdd_load(fileName)
    _import_bddtable()
end

-- The checker marks the tables that it is given, and _printFather needs marks too, so they get a copy.
local function markedCopy(plain, father, fatherKey, copies)
    if type(plain) ~= "table" then return plain end
    if not copies[plain] then
        local copy = { ___DDC_FATHER = father, ___DDC_FATHER_KEY = fatherKey }
        copies[plain] = copy
        for key, value in pairs(plain) do copy[key] = markedCopy(value, copy, key, copies) end
    end
    return copies[plain]
end

-- Whether a plain table holds the same data as a design table. The log says where they first differ.
function DesignData.Matches(plain, design)
    return _bdd_cpp_test_match(markedCopy(plain, nil, nil, {}), design)
end

return DesignData
