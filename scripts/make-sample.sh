#!/usr/bin/env bash
# Makes loopwright-data/sample.mp4, the bundled sample clip: 8 seconds of
# generated moving colour pictures with a generated sound track. Everything
# comes from ffmpeg's built-in sources, so the clip is reproducible and free.
set -euo pipefail
cd "$(dirname "$0")/.."
out=loopwright-data/sample.mp4

ffmpeg -hide_banner -loglevel error -y \
  -f lavfi -i "mandelbrot=size=640x360:rate=25:start_scale=0.4:end_scale=0.002,hue=H=t*0.8" \
  -f lavfi -i "testsrc2=size=200x200:rate=25" \
  -f lavfi -i "sine=frequency=330:sample_rate=44100,volume=0.3" \
  -f lavfi -i "sine=frequency=495:sample_rate=44100,volume=0.2" \
  -filter_complex "[1:v]rotate=a=t*0.9:c=none:ow=200:oh=200,format=yuva420p,colorchannelmixer=aa=0.85[spin];[0:v][spin]overlay=x='220+150*sin(t*1.3)':y='80+60*cos(t*1.7)':shortest=1[v];[2:a][3:a]amix=inputs=2[a]" \
  -map "[v]" -map "[a]" -t 8 \
  -c:v libx264 -preset slow -crf 32 -pix_fmt yuv420p -g 25 \
  -c:a aac -b:a 64k -movflags +faststart \
  "$out"
echo "wrote $out ($(stat -c %s "$out") bytes)"
