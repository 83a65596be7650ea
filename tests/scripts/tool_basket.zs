# The tool basket: two levels won in a row have raised the basket to level 3 since the panel was
# last seen, so the home screen shows its information panel (the bar moves to the new level, the
# arrow over the third basket). Its help page returns to it, OK leads to the level entry dialog,
# which shows the basket's strip, and the level starts with the basket's tools.
tutorial done
expect-log Tallbeam_Intestitial_Failed
set-archive _nextLevel = 11
# Offered the seven-day login before: the launch's pop-ups leave the home screen up.
set-archive _sevenDayLoginIsOpend = true
set-archive _toolBasketLevel = 3
set-archive _toolBasketOriginalLevel = 2
set-archive _itemDataList = [{"_key":10001,"_num":1000},{"_key":10002,"_num":5}]
wait-panel Lurix.MFirstLoadingPanel opened
wait 120
press Lurix/first_loading_panel_canvas/first_loading_panel/button_play
wait-panel Lurix.MFirstLoadingPanel closed
wait-panel Lurix.MToolBasketPanel opened 900
wait 60
expect-archive _toolBasketOriginalLevel = 3
expect-shown Lurix/tool_basket_panel_canvas/tool_basket_panel(Clone)/back/levels/level_3/cur_level
expect-hidden Lurix/tool_basket_panel_canvas/tool_basket_panel(Clone)/back/levels/level_2/cur_level
screenshot tool_basket_panel.png
press Lurix/tool_basket_panel_canvas/tool_basket_panel(Clone)/back/help_button
wait-panel Lurix.MToolBasketHelpPanel opened
wait 30
screenshot tool_basket_help.png
press Lurix/tool_basket_help_panel_canvas/tool_basket_help_panel(Clone)/bg_image
wait-panel Lurix.MToolBasketPanel opened
wait 30
press Lurix/tool_basket_panel_canvas/tool_basket_panel(Clone)/back/ok_button
wait-panel Lurix.MGameEntryPanel opened
wait 30
expect-shown Lurix/game_entry_panel_canvas/game_entry_panel(Clone)/activity/activity_item_component(Clone)
screenshot tool_basket_entry.png
press Lurix/game_entry_panel_canvas/game_entry_panel(Clone)/frame/play_button
wait-panel Lurix.MGamingPanel opened 900
wait 120
