#!/usr/bin/env bash
# Rebuilds media/ from the game's own art and music. Needs the ffmpeg program, with SVG support.
set -euo pipefail
cd "$(dirname "$0")"
assets=../../assets
font=$(fc-match --format '%{file}' Quicksand:bold)

# Each picture is one filter graph: a background, then sprites and lines of text laid over it.
sprite() { # name width x y [more filters]
    echo "[below];movie=$assets/art/$1.svg,scale=$2:-1${5:+,$5}[top];[below][top]overlay=x='$3':y='$4'"
}
text() { # words size y [x]
    local look="fontfile=$font:fontsize=$2:fontcolor=white:borderw=$(($2 / 10)):bordercolor=0x2B2352"
    echo ",drawtext=text='$1':$look:x=${4:-(w-tw)/2}:y=$3"
}
sky() { # width height top-colour bottom-colour
    echo "gradients=s=$1x$2:c0=0x$3:c1=0x$4:x0=0:y0=0:x1=0:y1=$(($2 - 1)):speed=0.00001:r=24"
}
still() { ffmpeg -v error -y -filter_complex "$2" -frames:v 1 -q:v 4 "media/$1"; }
film() { # file graph codec-options...
    ffmpeg -v error -y -i $assets/sounds/music.wav -filter_complex "$2" -t 6 -af afade=out:st=5:d=1 \
        -pix_fmt yuv420p -b:a 48k "${@:3}" "media/$1"
}

middle='(W-w)/2'
mkdir -p media

still poster.jpg "$(sky 540 960 9461F0 FF7EB8)$(sprite rays 760 $middle 110 lutrgb=255:255:255:val/3)$(
    sprite trophy 280 $middle 350)$(text 'Trophy Trail' 72 170)$(text 'Win them all!' 40 690)"
still poster_wide.jpg "$(sky 960 540 9461F0 FF7EB8)$(sprite trophy 280 110 130)$(text 'Trophy Trail' 72 220 440)"
still end_card.jpg "$(sky 540 960 2F7DE1 3FD9B8)$(sprite booster_rockets 280 $middle 350)$(
    text 'Rocket Rain' 72 170)$(text 'Play it today!' 40 690)"
still banner.jpg "$(sky 640 100 FFC933 FF8A2B)$(sprite coins_large 96 14 2)$(text 'Coin Garden' 50 26 130)"
still rectangle.jpg "$(sky 480 400 FFC933 FF8A2B)$(sprite coins_large 220 $middle 100)$(text 'Coin Garden' 56 30)"
still icon.png "color=c=black@0:s=128x128,format=rgba$(sprite gift 128 0 0):format=rgb"

film trailer.mp4 "$(sky 360 640 2F7DE1 4FB8FF)$(sprite cloud_1 240 'W-t*90' 180)$(sprite cloud_2 180 't*80-120' 400)$(
    sprite booster_rockets 190 "$middle+40*sin(t*2)" '270+50*cos(t*3)')$(text 'Rocket Rain' 48 100)" \
    -c:v libx264 -crf 27 -c:a aac -movflags +faststart
film rectangle.webm "$(sky 360 300 5FCB4A 3FD9B8)$(sprite ball 90 '20+t*38' '150-70*abs(sin(t*3.14))')$(
    text 'Bouncy Meadow' 38 20)" -c:v libvpx-vp9 -crf 38 -b:v 0 -c:a libopus
