# The second expectation cannot hold: the run must stop on line 5.
wait 30
expect-archive _nextLevel = 1

expect-archive _nextLevel = 99
wait 1000
