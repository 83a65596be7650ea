# A player past main level 12 in the pass's season, who first met it on its first day, with 185
# water drops (four steps of the track) and two of the three wins of the season challenge "Win 3
# levels": home shows the pass icon with its days and its mark; the icon opens the pass on its
# track, whose first free reward is claimed with its box; the challenges tab's Go leads to a
# level, whose win completes the challenge; its claim flies a drop and the count rolls to 205;
# the track, five steps reached now, opens scrolled to them (the fifth free reward is claimed
# where it is drawn); the perks show locked; the buy button leads to the offer, bought through
# the store's dialog, and back on the pass the paid header and the perk values show; the clock past
# midnight brings the challenges tab with the new day's set; the back key leads home; and past
# the season's end the open pass closes and home opens.
# The desktop has no remote configuration: the interstitial setup logs that it has none.
expect-log Tallbeam_Intestitial_Failed
tutorial done
# The season runs from 28 December 2026 for 28 days: the run sets its clock inside it.
clock to 2026-12-30 12
set-archive _nextLevel = 12
set-archive _sevenDayLoginIsOpend = true
set-archive _itemDataList = [{"_key":10001,"_num":1000},{"_key":10002,"_num":5},{"_key":10007,"_num":5},{"_key":10020,"_num":185},{"_key":10019,"_num":1}]
set-archive _firstOpenZuvuNoteDateTime = 639340128000000000
set-archive zuvuNoteActiveTaskData = {"dynamicDataList":[{"_key":1001,"_isDoing":true,"_isFinished":false,"_isCompleted":false,"_paramNew":3},{"_key":1002,"_isDoing":true,"_isFinished":false,"_isCompleted":false,"_paramNew":30},{"_key":1003,"_isDoing":true,"_isFinished":false,"_isCompleted":false,"_paramNew":2},{"_key":1004,"_isDoing":true,"_isFinished":false,"_isCompleted":false,"_paramNew":2}]}
set-archive _currentZuvuNoteActiveTaskStruct = {"_task_data_list":[1,0,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]}
wait-panel Lurix.MFirstLoadingPanel opened
wait-panel Lurix.MHomePanel opened
wait 60
press Lurix/first_loading_panel_canvas/first_loading_panel/button_play
wait-panel Lurix.MFirstLoadingPanel closed
wait-panel Lurix.MSceneTitlePanel opened 900
wait-panel Lurix.MSceneTitlePanel closed 900
wait 30
expect-shown Lurix/home_panel_canvas/home_panel(Clone)/left_layout/zuvu_note_icon
expect-shown Lurix/home_panel_canvas/home_panel(Clone)/left_layout/zuvu_note_icon/black_frame/time
expect-shown Lurix/home_panel_canvas/home_panel(Clone)/left_layout/zuvu_note_icon/mark
screenshot zuvu_note_home.png
press Lurix/home_panel_canvas/home_panel(Clone)/left_layout/zuvu_note_icon
wait-panel Lurix.MZuvuNotePanel opened 900
wait 60
expect-panel Lurix.MHomePanel closed
expect-shown Lurix/zuvu_note_panel_canvas/zuvu_note_panel(Clone)/pages/reward_page
expect-text Lurix/zuvu_note_panel_canvas/zuvu_note_panel(Clone)/header/title = Novice Notebook
expect-shown Lurix/zuvu_note_panel_canvas/zuvu_note_panel(Clone)/header/top_common
expect-hidden Lurix/zuvu_note_panel_canvas/zuvu_note_panel(Clone)/header/top_expert
expect-shown Lurix/zuvu_note_panel_canvas/zuvu_note_panel(Clone)/tabs/reward_tab/warn
screenshot zuvu_note_rewards.png
# The first step's free reward, 200 coins, with its box.
press Lurix/zuvu_note_panel_canvas/zuvu_note_panel(Clone)/pages/reward_page/scroll_gift/content/low/zuvu_note_reward_item(Clone)/bottom/claim
wait-panel Lurix.MNormalPopupPanel opened 300
wait 30
press Lurix/normal_popup_panel_canvas/normal_popup_panel(Clone)/frame/right_button
wait-panel Lurix.MNormalPopupPanel closed
wait 30
expect-hidden Lurix/zuvu_note_panel_canvas/zuvu_note_panel(Clone)/pages/reward_page/scroll_gift/content/low/zuvu_note_reward_item(Clone)/bottom/claim
# (the lottery wheel's daily spin came at launch)
expect-archive _itemDataList = [{"_key":10001,"_num":1200},{"_key":10002,"_num":5},{"_key":10007,"_num":5},{"_key":10020,"_num":185},{"_key":10019,"_num":1},{"_key":10009,"_num":1}]
press Lurix/zuvu_note_panel_canvas/zuvu_note_panel(Clone)/tabs/challenge_tab
wait 60
expect-shown Lurix/zuvu_note_panel_canvas/zuvu_note_panel(Clone)/pages/tasks_page
expect-text Lurix/zuvu_note_panel_canvas/zuvu_note_panel(Clone)/pages/tasks_page/water/num = 185
expect-text Lurix/zuvu_note_panel_canvas/zuvu_note_panel(Clone)/pages/tasks_page/scroll_active/content/zuvu_note_challenge_item(Clone)/content/msg = Win 3 levels
expect-text Lurix/zuvu_note_panel_canvas/zuvu_note_panel(Clone)/pages/tasks_page/scroll_active/content/zuvu_note_challenge_item(Clone)/content/progress/text = 2/3
screenshot zuvu_note_challenges.png
# Go leads to the level entry dialog; the won level is the challenge's third win.
press Lurix/zuvu_note_panel_canvas/zuvu_note_panel(Clone)/pages/tasks_page/scroll_active/content/zuvu_note_challenge_item(Clone)/content/to_do/button
wait-panel Lurix.MGameEntryPanel opened 900
expect-panel Lurix.MZuvuNotePanel closed
wait 30
press Lurix/game_entry_panel_canvas/game_entry_panel(Clone)/frame/play_button
wait-panel Lurix.MGamingPanel opened 900
play-level greedy 7 win
wait-panel Lurix.MBalanceWinPanel opened
wait 600
press Lurix/balance_win_panel_canvas/balance_win_panel(Clone)/coin_button_area/get_button
wait 200
press Lurix/balance_win_panel_canvas/balance_win_panel(Clone)/surface_button
# The win filled the tool basket a step: its panel shows first.
wait-panel Lurix.MToolBasketPanel opened 1200
wait 30
press Lurix/tool_basket_panel_canvas/tool_basket_panel(Clone)/back/close_button
wait-panel Lurix.MHomePanel opened 900
wait 400
press Lurix/home_panel_canvas/home_panel(Clone)/left_layout/zuvu_note_icon
wait-panel Lurix.MZuvuNotePanel opened 900
wait 60
press Lurix/zuvu_note_panel_canvas/zuvu_note_panel(Clone)/tabs/challenge_tab
wait 60
expect-shown Lurix/zuvu_note_panel_canvas/zuvu_note_panel(Clone)/tabs/challenge_tab/warn
expect-text Lurix/zuvu_note_panel_canvas/zuvu_note_panel(Clone)/pages/tasks_page/scroll_active/content/zuvu_note_challenge_item(Clone)/content/progress/text = 3/3
expect-text Lurix/zuvu_note_panel_canvas/zuvu_note_panel(Clone)/pages/tasks_page/scroll_active/content/zuvu_note_challenge_item(Clone)/content/to_do/button/label = Claim
# Its claim flies a drop to the count, which rolls up to 205.
press Lurix/zuvu_note_panel_canvas/zuvu_note_panel(Clone)/pages/tasks_page/scroll_active/content/zuvu_note_challenge_item(Clone)/content/to_do/button
wait 20
screenshot zuvu_note_claim.png
wait 120
expect-text Lurix/zuvu_note_panel_canvas/zuvu_note_panel(Clone)/pages/tasks_page/water/num = 205
# Five steps reached: the track opens scrolled to them, the fifth step's free reward (two undos)
# drawn at the left.
press Lurix/zuvu_note_panel_canvas/zuvu_note_panel(Clone)/tabs/reward_tab
wait 60
screenshot zuvu_note_scrolled.png
tap-at 195 500
wait-panel Lurix.MNormalPopupPanel opened 300
wait 30
press Lurix/normal_popup_panel_canvas/normal_popup_panel(Clone)/frame/right_button
wait-panel Lurix.MNormalPopupPanel closed
wait 30
press Lurix/zuvu_note_panel_canvas/zuvu_note_panel(Clone)/tabs/perks_tab
wait 30
expect-text Lurix/zuvu_note_panel_canvas/zuvu_note_panel(Clone)/pages/perk_page/offers/wild/value = Locked
screenshot zuvu_note_perks.png
# The paid tier: the offer, the store's dialog, the box, and back on the pass.
press Lurix/zuvu_note_panel_canvas/zuvu_note_panel(Clone)/header/top_common/buy_expert
wait-panel Lurix.MZuvuNoteExpertSalePanel opened 900
wait 60
expect-panel Lurix.MZuvuNotePanel closed
expect-text Lurix/zuvu_note_expert_sale_panel_canvas/zuvu_note_expert_sale_panel(Clone)/frame/title_bg/title = Expert Notebook
screenshot zuvu_note_offer.png
press Lurix/zuvu_note_expert_sale_panel_canvas/zuvu_note_expert_sale_panel(Clone)/frame/pay_button
wait 60
tap device_overlay/buy
wait-panel Lurix.MNormalPopupPanel opened 900
wait 30
expect-archive _isBumperDoredoz = true
press Lurix/normal_popup_panel_canvas/normal_popup_panel(Clone)/frame/right_button
wait-panel Lurix.MZuvuNoteExpertSalePanel closed
wait-panel Lurix.MZuvuNotePanel opened 900
wait 60
expect-text Lurix/zuvu_note_panel_canvas/zuvu_note_panel(Clone)/header/title = Expert Notebook
expect-shown Lurix/zuvu_note_panel_canvas/zuvu_note_panel(Clone)/header/top_expert
expect-hidden Lurix/zuvu_note_panel_canvas/zuvu_note_panel(Clone)/header/top_common
press Lurix/zuvu_note_panel_canvas/zuvu_note_panel(Clone)/tabs/perks_tab
wait 30
expect-text Lurix/zuvu_note_panel_canvas/zuvu_note_panel(Clone)/pages/perk_page/offers/wild/value = 20<b>%</b>
expect-text Lurix/zuvu_note_panel_canvas/zuvu_note_panel(Clone)/pages/perk_page/offers/back/value = Not yet
screenshot zuvu_note_expert.png
# Past midnight the challenges tab shows with the new day's set.
clock 24 hours
wait 60
expect-shown Lurix/zuvu_note_panel_canvas/zuvu_note_panel(Clone)/pages/tasks_page
expect-hidden Lurix/zuvu_note_panel_canvas/zuvu_note_panel(Clone)/pages/perk_page
# Back acts as the close button: home.
back
wait-panel Lurix.MZuvuNotePanel closed
wait-panel Lurix.MHomePanel opened 900
# Past the season's end the open pass closes within 30 frames and home opens.
wait 400
press Lurix/home_panel_canvas/home_panel(Clone)/left_layout/zuvu_note_icon
wait-panel Lurix.MZuvuNotePanel opened 900
wait 60
clock 30 days
wait-panel Lurix.MZuvuNotePanel closing 31
wait-panel Lurix.MZuvuNotePanel closed
wait-panel Lurix.MHomePanel opened 900
wait 60
expect-hidden Lurix/home_panel_canvas/home_panel(Clone)/left_layout/zuvu_note_icon
