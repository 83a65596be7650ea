# The farm built from its tips on the shipped content: scene 10001 at the launch, the farm dragged
# about, the farmhouse's untimed first step built for a star, its timed second step counting down,
# a trip to farm 10002 and back by the arrow with the construction still under way, the clock past
# its time, the finish, and the next step asked for. Task 102502 was done before, so the arrow shows.
# The desktop has no remote configuration: the interstitial setup logs that it has none.
tutorial done
expect-log Tallbeam_Intestitial_Failed
set-archive _nextLevel = 5
set-archive _itemDataList = [{"_key":10001,"_num":1000},{"_key":10002,"_num":10}]
set-archive taskData = {"dynamicDataList":[{"_key":100101,"_uiUnchainedDraw":true},{"_key":102502,"_isFinished":true,"_uiUnchainedDraw":true,"_uiFinishedDraw":true}]}
set-archive buildingData = {"dynamicDataList":[{"_key":20001,"_level":0,"_triggerTaskKey":100101,"_costStars":1}]}
wait-panel Lurix.MFirstLoadingPanel opened
wait-panel Lurix.MHomePanel opened
wait 60
tap Lurix/first_loading_panel_canvas/first_loading_panel/button_play
wait-panel Lurix.MFirstLoadingPanel closed
wait 60
expect-archive _previousMainScene = 10001
screenshot farm_build_start.png
# The arrow to the other farm stands on the road in the start view, clear of the top bar.
expect-inside Lurix/scene_info_panel_canvas/scene_info_panel(Clone)/scene_change_item(Clone)/icon_rect/icon_button 0 0 1080 1920
expect-apart Lurix/scene_info_panel_canvas/scene_info_panel(Clone)/scene_change_item(Clone)/icon_rect/icon_button Lurix/home_panel_canvas/home_panel(Clone)/top_right_layout
# Dragging pans the farm and stops at its edges.
drag 540 1300 300 1000 20
drag 300 1000 900 1500 40
drag 900 1500 540 1300 20
wait 30
# The first step has no timer: one star, and it builds straight through.
expect-text Lurix/scene_info_panel_canvas/scene_info_panel(Clone)/20001/start_node_button/start_cost_star_text = 1
tap Lurix/scene_info_panel_canvas/scene_info_panel(Clone)/20001/start_node_button
wait 400
expect-text Lurix/home_panel_canvas/home_panel(Clone)/top_layout/star_bg/star_number = 9
# The second step takes two minutes: the tip counts down with the price of finishing now.
expect-text Lurix/scene_info_panel_canvas/scene_info_panel(Clone)/20001/start_node_button/start_cost_star_text = 2
expect-text Lurix/scene_info_panel_canvas/scene_info_panel(Clone)/20001/start_node_button/start_cost_time_text = 2m
tap Lurix/scene_info_panel_canvas/scene_info_panel(Clone)/20001/start_node_button
wait 180
expect-text Lurix/home_panel_canvas/home_panel(Clone)/top_layout/star_bg/star_number = 7
expect-text Lurix/scene_info_panel_canvas/scene_info_panel(Clone)/20001/doing_node_button/start_cost_gold_text = 150
screenshot farm_build_timer.png
# To the other farm and back: the construction is found where it was.
press Lurix/scene_info_panel_canvas/scene_info_panel(Clone)/scene_change_item(Clone)/icon_rect/icon_button
wait-panel Lurix.MOtherLoadingPanel opened
wait-panel Lurix.MOtherLoadingPanel closed 900
expect-archive _previousMainScene = 10002
wait 60
press Lurix/scene_info_panel_canvas/scene_info_panel(Clone)/scene_change_item(Clone)/icon_rect/icon_button
wait-panel Lurix.MOtherLoadingPanel opened
wait-panel Lurix.MOtherLoadingPanel closed 900
expect-archive _previousMainScene = 10001
wait 60
expect-text Lurix/scene_info_panel_canvas/scene_info_panel(Clone)/20001/doing_node_button/start_cost_gold_text = 150
# The time is over (the device clock for the record, two minutes of frames for the timeline, which
# counts game time from the entry): the building stands ready and a tap on its tip finishes it.
clock 1 hours
wait 7300
tap Lurix/scene_info_panel_canvas/scene_info_panel(Clone)/20001/complete_node_button
wait 400
expect-text Lurix/scene_info_panel_canvas/scene_info_panel(Clone)/20001/start_node_button/start_cost_star_text = 3
screenshot farm_build_done.png
