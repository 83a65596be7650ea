// The language dialog: the game's ten languages, each named in its own language, as pooled items.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/object/Handle.h"
#include "engine/platform/SystemLanguage.h"
#include "game/base/MPanel.h"

namespace Lurix {

class LanguageItem;
class LanguageView;

class MLanguagePanel : public MPanel {
    ENGINE_TYPE(MLanguagePanel, MPanel)

    static constexpr int32_t kTitleText = 100209;
    // The languages in the order listed.
    static constexpr std::array<engine::SystemLanguage, 10> kLanguages = {
        engine::SystemLanguage::English,
        engine::SystemLanguage::French,
        engine::SystemLanguage::German,
        engine::SystemLanguage::Portuguese,
        engine::SystemLanguage::Spanish,
        engine::SystemLanguage::Italian,
        engine::SystemLanguage::Russian,
        engine::SystemLanguage::Chinese,
        engine::SystemLanguage::ChineseTraditional,
        engine::SystemLanguage::Japanese};

    MLanguagePanel() : MPanel("language_panel") {}

    std::vector<std::string> PreLoadComponents(const VArgs& args) override;
    void DoStart() override;
    void Open(bool direct = false, const VArgs& args = {}) override;
    void Opened() override;
    void Close(bool direct = false, bool gcAssetsMemoryWhenClosed = false) override;

    void OnClickCloseButton();

    const std::vector<std::shared_ptr<LanguageItem>>& language_list() const { return _language_list; }

  private:
    void DestroyItems();
    // Two columns with an 11-unit gap, 158 high.
    void LayOut();

    engine::Handle<LanguageView> view;
    std::vector<std::shared_ptr<LanguageItem>> _language_list;
};

}  // namespace Lurix
