#!/usr/bin/env python3
"""Writes the seed corpora of the wav_decode, ima_adpcm and ms_adpcm fuzz
targets: small WAV images of every encoding the decoder accepts, and ADPCM
blocks with the parameters the ADPCM targets read first.

    tools/make-audio-fuzz-seeds.py [fuzz/corpus]
"""
import math
import os
import struct
import sys

MS_COEFFICIENTS = [(256, 0), (512, -256), (0, 0), (192, 64), (240, 0), (460, -208), (392, -232)]


def chunk(fourcc, payload, pad=True):
    data = fourcc + struct.pack('<I', len(payload)) + payload
    return data + (b'\0' if pad and len(payload) % 2 else b'')


def riff(*chunks):
    body = b'WAVE' + b''.join(chunks)
    return b'RIFF' + struct.pack('<I', len(body)) + body


def fmt(tag, channels, rate, block_align, bits, extension=None):
    payload = struct.pack('<HHIIHH', tag, channels, rate, rate * block_align, block_align, bits)
    if extension is not None:
        payload += struct.pack('<H', len(extension)) + extension
    return chunk(b'fmt ', payload)


def smpl(start, end):
    return chunk(b'smpl', bytes(28) + struct.pack('<IIIIIIII', 1, 0, 0, 0, start, end, 0, 0))


def tone(frames, channels, peak):
    return [int(peak * math.sin(0.2 * t + c)) for t in range(frames) for c in range(channels)]


def ms_extension(samples_per_block):
    pairs = b''.join(struct.pack('<hh', a, b) for a, b in MS_COEFFICIENTS)
    return struct.pack('<HH', samples_per_block, len(MS_COEFFICIENTS)) + pairs


def ms_block(channels, block_align, predictor=0):
    header = bytes([predictor] * channels)
    header += b''.join(struct.pack('<h', 16 + 8 * c) for c in range(channels))
    header += b''.join(struct.pack('<h', 300 - 20 * c) for c in range(channels))
    header += b''.join(struct.pack('<h', 200 + 10 * c) for c in range(channels))
    nibbles = bytes((0x17 + 0x31 * i) & 0xFF for i in range(block_align - len(header)))
    return header + nibbles


def ima_block(channels, block_align):
    header = b''.join(struct.pack('<hBB', 1000 * (c + 1), 20 + c, 0) for c in range(channels))
    nibbles = bytes((0x3A + 0x27 * i) & 0xFF for i in range(block_align - len(header)))
    return header + nibbles


def wav_seeds():
    pcm16 = struct.pack('<16h', *tone(8, 2, 20000))
    float32 = struct.pack('<8f', *[v / 32768.0 for v in tone(8, 1, 30000)])
    return {
        'pcm8_mono': riff(fmt(1, 1, 8000, 1, 8), chunk(b'data', bytes([0, 64, 128, 192, 255]))),
        'pcm16_stereo_loop': riff(fmt(1, 2, 22050, 4, 16), chunk(b'data', pcm16), smpl(2, 5)),
        'pcm24': riff(fmt(1, 1, 44100, 3, 24), chunk(b'data', bytes([0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x80]))),
        'pcm32': riff(fmt(1, 1, 44100, 4, 32), chunk(b'data', struct.pack('<3i', -65536, 2**31 - 1, -2**31))),
        'float32': riff(fmt(3, 1, 48000, 4, 32), chunk(b'data', float32)),
        'float64': riff(fmt(3, 1, 48000, 8, 64), chunk(b'data', struct.pack('<3d', 1.0, -0.5, float('nan')))),
        'extensible_pcm': riff(fmt(0xFFFE, 2, 22050, 4, 16, struct.pack('<HI', 16, 3) + struct.pack('<H', 1) + bytes(14)),
                               chunk(b'data', pcm16)),
        'extensible_msadpcm': riff(fmt(0xFFFE, 1, 22050, 24, 4, struct.pack('<HI', 36, 4) + struct.pack('<H', 2) + bytes(14)),
                                   chunk(b'data', ms_block(1, 24) * 2)),
        'ima_mono_derived': riff(fmt(0x11, 1, 22050, 36, 4), chunk(b'data', ima_block(1, 36) * 2)),
        'ima_stereo_ext': riff(fmt(0x11, 2, 22050, 32, 4, struct.pack('<H', 25)), chunk(b'data', ima_block(2, 32) * 2)),
        'msadpcm_mono_fact_loop': riff(fmt(2, 1, 22050, 20, 4, ms_extension(28)), chunk(b'fact', struct.pack('<I', 56)),
                                       chunk(b'data', ms_block(1, 20) * 2), smpl(3, 40)),
        'msadpcm_stereo': riff(fmt(2, 2, 11025, 30, 4, ms_extension(18)), chunk(b'data', ms_block(2, 30) * 3)),
        'odd_chunk_and_fmt_after_data': riff(chunk(b'junk', b'abc'), chunk(b'data', pcm16), fmt(1, 2, 22050, 4, 16)),
        'data_claims_more': riff(fmt(1, 1, 8000, 2, 16)) + b'data' + struct.pack('<I', 1000) + pcm16,
        'two_data_chunks': riff(fmt(1, 1, 8000, 2, 16), chunk(b'data', b'\1\2'), chunk(b'data', pcm16)),
    }


def adpcm_seed(channels, block_align, samples_per_block, data):
    return struct.pack('<BHH', channels, block_align, samples_per_block) + data


def ima_seeds():
    return {
        'mono_65': adpcm_seed(1, 36, 65, ima_block(1, 36) * 2),
        'mono_short_count': adpcm_seed(1, 36, 20, ima_block(1, 36)),
        'stereo_25': adpcm_seed(2, 32, 25, ima_block(2, 32) * 2),
        'stereo_partial_group': adpcm_seed(2, 15, 9, ima_block(2, 15)),
        'step_index_200': adpcm_seed(1, 8, 9, struct.pack('<hBB', -5, 200, 0) + b'\x77\x88\x19\x91'),
    }


def ms_seeds():
    return {
        'mono_4': adpcm_seed(1, 8, 4, ms_block(1, 8) * 3),
        'mono_odd': adpcm_seed(1, 20, 27, ms_block(1, 20, 5) * 2),
        'stereo': adpcm_seed(2, 30, 18, ms_block(2, 30, 1) * 2),
        'header_only': adpcm_seed(1, 7, 2, ms_block(1, 7, 6)),
        'bad_predictor': adpcm_seed(1, 8, 4, ms_block(1, 8) + ms_block(1, 8, 7)),
    }


def write(folder, seeds):
    os.makedirs(folder, exist_ok=True)
    for name, data in seeds.items():
        with open(os.path.join(folder, name), 'wb') as out:
            out.write(data)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', 'fuzz', 'corpus')
    write(os.path.join(root, 'wav_decode'), wav_seeds())
    write(os.path.join(root, 'ima_adpcm'), ima_seeds())
    write(os.path.join(root, 'ms_adpcm'), ms_seeds())


if __name__ == '__main__':
    main()
