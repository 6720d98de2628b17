/*
 * Reaches design rows by walking from the root table through named tables, so the design data must
 * be loaded before either lookup is called.
 */
#include "data/design/design_data.h"

namespace Quill::Data {
namespace {

constexpr int WITHDRAWN_STATUS = 3;

} // namespace

Ref<BddValue> DesignData::GetPlotTable(std::uint32_t plotId) {
    const Ref<BddValue> plot = _G->Item("AppMirra_Plot")->Item(plotId);
    if (plot->IsNil())
        return nullptr;
    const Ref<BddValue> status = plot->Item("Status");
    return status->IsNotNil() && status->IntValue() == WITHDRAWN_STATUS ? nullptr : plot;
}

NullableText DesignData::GetSkillBook(int classNumber) {
    const int firstShop = _G->Item("GameSetting_Client")->Item("BaseSkillBookShopId")->Item("numVal")->IntValue();
    // Consecutive classes have consecutive shop ids: with a first shop of 500, class 3 looks up
    // shop 502. The sum is made in double, so it cannot overflow an int.
    const Ref<BddValue> shop = _G->Item("Shop_Shop")->Item(static_cast<double>(firstShop) + classNumber - 1);
    const double good = shop->IsNil() ? 0 : shop->Item("Good1")->NumValue();
    if (good == 0)
        return "";
    const Ref<BddValue> templateId = _G->Item("Shop_ShopItem")->Item(good)->Item("TemplateId");
    return _G->Item("Item_Item")->Item(*templateId)->Item("Name")->StrValue();
}

} // namespace Quill::Data
