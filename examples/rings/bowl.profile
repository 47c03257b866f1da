# The same small bowl drawn as its turned outline: heights from the foot and diameters,
# outside and inside. Each ring is 3/4 in thick, of 12 segments of cherry.
units in
segments 12
thickness 3/4
wood cherry
outside 0, 4
outside 1, 5
outside 2, 6
outside 3, 6-1/2
inside 0, 0
inside 3/4, 2-1/2
inside 1-1/2, 4
inside 3, 5-1/2
