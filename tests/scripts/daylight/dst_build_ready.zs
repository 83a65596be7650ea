# The farm of a player whose farmhouse is under construction, after a launch: ready.
tutorial done
expect-log Tallbeam_Intestitial_Failed
wait-panel Lurix.MFirstLoadingPanel opened
wait-panel Lurix.MHomePanel opened
wait 60
tap Lurix/first_loading_panel_canvas/first_loading_panel/button_play
wait-panel Lurix.MFirstLoadingPanel closed
wait 120
expect-shown Lurix/scene_info_panel_canvas/scene_info_panel(Clone)/20001/complete_node_button
