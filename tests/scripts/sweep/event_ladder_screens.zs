# The event ladder's buttons, pressed where they are drawn: the welcome's continue, the help
# button and its page (closed by a tap), the gift tab with its two page arrows (each arrow hides
# itself on its page), a free gift locked until its packs are bought (its note shows and nothing
# is granted), the levels tab with the grand prize's preview and the first group's gift, and the
# close button back home.
# The desktop has no remote configuration: the interstitial setup logs that it has none.
tutorial done
expect-log Tallbeam_Intestitial_Failed
set-archive _nextLevel = 5
set-archive _itemDataList = [{"_key":10001,"_num":1000},{"_key":10002,"_num":5},{"_key":10007,"_num":2}]
wait-panel Lurix.MFirstLoadingPanel opened
wait-panel Lurix.MHomePanel opened
wait 60
press Lurix/first_loading_panel_canvas/first_loading_panel/button_play
wait-panel Lurix.MFirstLoadingPanel closed
wait 60
press Lurix/home_panel_canvas/home_panel(Clone)/left_layout/christmas_gift_icon
wait-panel Lurix.MActivityValentineLevelPanel opened
wait 80
press Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/welcome/dialog/continue_button
wait 80
expect-hidden Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/welcome
# Help: the page over the ladder, closed by a tap anywhere.
press Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/help_button
wait-panel Lurix.MActivityHelpPanel opened
wait 60
press Lurix/activity_help_panel_canvas/activity_help_panel(Clone)/valentine_help_component(Clone)/bg_image
wait-panel Lurix.MActivityHelpPanel closed
wait 30
# Gifts: the tab, then each page arrow in turn.
press Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/gift_tab
wait 40
expect-shown Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/gift_area
expect-hidden Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/ladder_area
expect-hidden Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/gift_area/next_frame
press Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/gift_area/pre_frame/pre_button
wait 40
expect-hidden Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/gift_area/pre_frame
expect-shown Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/gift_area/next_frame
screenshot event_ladder_gifts_second_page.png
press Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/gift_area/next_frame/next_button
wait 40
expect-hidden Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/gift_area/next_frame
expect-shown Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/gift_area/pre_frame
# Free gift B needs both wild-card packs bought first: its note shows, nothing is granted.
press Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/gift_area/gift_mask/gift_row/gift_free2_cell/free
wait 20
expect-shown Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/gift_area/gift_mask/gift_row/gift_free2_cell/dialog
screenshot event_ladder_gift_note.png
wait 200
expect-hidden Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/gift_area/gift_mask/gift_row/gift_free2_cell/dialog
expect-archive _itemDataList = [{"_key":10001,"_num":1000},{"_key":10002,"_num":5},{"_key":10007,"_num":2}]
# Levels: the tab, and the grand prize's preview.
press Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/task_tab
wait 40
expect-shown Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/ladder_area
expect-hidden Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/gift_area
press Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/ladder_area/max_reward/max_reward_button
wait 40
screenshot event_ladder_grand_prize.png
# The first group's gift: its rewards show over the page, then close by themselves.
press Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/ladder_area/level_scroll/content/activity_valentine_level_page(Clone)/frame/gift_frame/gift_button
wait 20
expect-shown Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/ladder_area/level_scroll/content/activity_valentine_level_page(Clone)/frame/gift_dialog
screenshot event_ladder_group_gift.png
wait 200
expect-hidden Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/ladder_area/level_scroll/content/activity_valentine_level_page(Clone)/frame/gift_dialog
# Close: back to the home screen.
press Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/close_button
wait-panel Lurix.MActivityValentineLevelPanel closed
wait-panel Lurix.MHomePanel opened
