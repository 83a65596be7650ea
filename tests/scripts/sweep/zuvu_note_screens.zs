# The pass screens' buttons, pressed where they are drawn: the home icon; the three tabs; a free
# reward's claim (its box) and a paid reward's button without the paid tier (the offer); the
# offer's close button (back on the pass) and its buy button (the store's dialog, cancelled);
# the header's buy button (the offer again, left by the back key); a challenge's Go (the level
# entry dialog); and the pass's close button (home).
# The desktop has no remote configuration: the interstitial setup logs that it has none.
expect-log Tallbeam_Intestitial_Failed
tutorial done
# The season runs from 28 December 2026 for 28 days: the run sets its clock inside it.
clock to 2026-12-30 12
set-archive _nextLevel = 12
set-archive _sevenDayLoginIsOpend = true
set-archive _itemDataList = [{"_key":10001,"_num":1000},{"_key":10002,"_num":5},{"_key":10020,"_num":60}]
wait-panel Lurix.MFirstLoadingPanel opened
wait-panel Lurix.MHomePanel opened
wait 60
press Lurix/first_loading_panel_canvas/first_loading_panel/button_play
wait-panel Lurix.MFirstLoadingPanel closed
wait-panel Lurix.MSceneTitlePanel opened 900
wait-panel Lurix.MSceneTitlePanel closed 900
wait 30
press Lurix/home_panel_canvas/home_panel(Clone)/left_layout/zuvu_note_icon
wait-panel Lurix.MZuvuNotePanel opened 900
wait 60
# The tabs.
press Lurix/zuvu_note_panel_canvas/zuvu_note_panel(Clone)/tabs/challenge_tab
wait 20
expect-shown Lurix/zuvu_note_panel_canvas/zuvu_note_panel(Clone)/pages/tasks_page
press Lurix/zuvu_note_panel_canvas/zuvu_note_panel(Clone)/tabs/perks_tab
wait 20
expect-shown Lurix/zuvu_note_panel_canvas/zuvu_note_panel(Clone)/pages/perk_page
press Lurix/zuvu_note_panel_canvas/zuvu_note_panel(Clone)/tabs/reward_tab
wait 20
expect-shown Lurix/zuvu_note_panel_canvas/zuvu_note_panel(Clone)/pages/reward_page
# The first step's free reward: claimed, with its box.
press Lurix/zuvu_note_panel_canvas/zuvu_note_panel(Clone)/pages/reward_page/scroll_gift/content/low/zuvu_note_reward_item(Clone)/bottom/claim
wait-panel Lurix.MNormalPopupPanel opened 300
wait 30
press Lurix/normal_popup_panel_canvas/normal_popup_panel(Clone)/frame/right_button
wait-panel Lurix.MNormalPopupPanel closed
wait 30
# Its paid reward without the paid tier: the offer in place of the pass.
press Lurix/zuvu_note_panel_canvas/zuvu_note_panel(Clone)/pages/reward_page/scroll_gift/content/high/zuvu_note_reward_item(Clone)/bottom/claim
wait-panel Lurix.MZuvuNoteExpertSalePanel opened 900
expect-panel Lurix.MZuvuNotePanel closed
wait 60
press Lurix/zuvu_note_expert_sale_panel_canvas/zuvu_note_expert_sale_panel(Clone)/frame/close_button
wait-panel Lurix.MZuvuNoteExpertSalePanel closed
wait-panel Lurix.MZuvuNotePanel opened 900
wait 60
# The header's buy button: the offer, whose buy button asks the store; cancelled, the offer stays.
press Lurix/zuvu_note_panel_canvas/zuvu_note_panel(Clone)/header/top_common/buy_expert
wait-panel Lurix.MZuvuNoteExpertSalePanel opened 900
wait 60
press Lurix/zuvu_note_expert_sale_panel_canvas/zuvu_note_expert_sale_panel(Clone)/frame/pay_button
wait 60
tap device_overlay/cancel
wait 60
expect-panel Lurix.MZuvuNoteExpertSalePanel opened
expect-archive _isBumperDoredoz = false
back
wait-panel Lurix.MZuvuNoteExpertSalePanel closed
wait-panel Lurix.MZuvuNotePanel opened 900
wait 60
# A challenge's Go: the level entry dialog; its close leads home.
press Lurix/zuvu_note_panel_canvas/zuvu_note_panel(Clone)/tabs/challenge_tab
wait 30
press Lurix/zuvu_note_panel_canvas/zuvu_note_panel(Clone)/pages/tasks_page/scroll_active/content/zuvu_note_challenge_item(Clone)/content/to_do/button
wait-panel Lurix.MGameEntryPanel opened 900
expect-panel Lurix.MZuvuNotePanel closed
wait 30
press Lurix/game_entry_panel_canvas/game_entry_panel(Clone)/frame/close_button
wait-panel Lurix.MGameEntryPanel closed
wait-panel Lurix.MHomePanel opened 900
wait 400
# The pass's close button: home.
press Lurix/home_panel_canvas/home_panel(Clone)/left_layout/zuvu_note_icon
wait-panel Lurix.MZuvuNotePanel opened 900
wait 60
press Lurix/zuvu_note_panel_canvas/zuvu_note_panel(Clone)/header/close_button
wait-panel Lurix.MZuvuNotePanel closed
wait-panel Lurix.MHomePanel opened 900
