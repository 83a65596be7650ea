# The settings and the screens it opens, pressed where they are drawn: the language list and the
# card backs each open from their button and close on their own close button, and the card back
# panel's picture holds no white box where a sprite should be.
# The desktop has no remote configuration: the interstitial setup logs that it has none.
tutorial done
expect-log Tallbeam_Intestitial_Failed
set-archive _nextLevel = 5
wait-panel Lurix.MFirstLoadingPanel opened
wait-panel Lurix.MHomePanel opened
wait 60
press Lurix/first_loading_panel_canvas/first_loading_panel/button_play
wait-panel Lurix.MFirstLoadingPanel closed
wait-panel Lurix.MHomePanel opened
wait 120
press Lurix/home_panel_canvas/home_panel(Clone)/top_right_layout/setting
wait-panel Lurix.MSettingPanel opened
wait 30
press Lurix/setting_panel_canvas/setting_panel(Clone)/frame/dialog/content/menu_grid/language_button
wait-panel Lurix.MLanguagePanel opened
wait 30
screenshot sweep_language.png
press Lurix/language_panel_canvas/language_panel(Clone)/frame/close_button
wait-panel Lurix.MLanguagePanel closed
wait 10
press Lurix/setting_panel_canvas/setting_panel(Clone)/frame/dialog/content/menu_grid/poker_back_button
wait-panel Lurix.MPokerBackStylePanel opened
wait 30
screenshot sweep_card_backs.png
press Lurix/poker_back_style_panel_canvas/poker_back_style_panel(Clone)/frame/close_button
wait-panel Lurix.MPokerBackStylePanel closed
wait 10
press Lurix/setting_panel_canvas/setting_panel(Clone)/frame/close_button
wait-panel Lurix.MSettingPanel closed
expect-panel Lurix.MHomePanel opened
