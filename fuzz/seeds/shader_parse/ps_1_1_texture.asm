ps_1_1
def c0, 1, 0.5, 0.25, 1
tex t0
tex t1
mul r0, t0, t1
+mov r0.a, c0
