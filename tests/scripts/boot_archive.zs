# Boots the game and checks the fresh archive.
wait 30
expect-archive _nextLevel = 1
clock 2 days
wait 2
