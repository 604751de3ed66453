ps_1_4
def c0, 1, 0, 0, 1
texld r0, t0
texcrd r1.xyz, t1
phase
mul r0, r0, c0
add r0.xyz, r0, r1
