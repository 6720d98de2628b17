-- The sample's private copies of random maps, by scene template id (17100000 to 17199999).
return {
    [17100001] = { Name = "独行雾谷" },
}
