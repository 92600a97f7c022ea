"""The pictures the effects' particles send out, each beside its particle file (content/particles/).
Particles are tinted by their colours, so most are drawn white or near it; the bubble pop's glint
(Plists/jichuxiaolizi.png) is one of the shared pictures in content/pictures/particles.py."""

from baker.stages.pictures.declare import picture
from effects.common.parts import droplet, feather, flash, shard, sparkle

picture("Plists/yanhuashankai1.png", flash(32, "#fff2c0"))          # the bomb's hot sparks
picture("Plists/yanhuashankai2.png", shard(24, "#ffffff"))          # stars, tinted by their effect
picture("Plists/baozhateixiaolizi01.png", sparkle(40, "#fff2a0"))   # the super bomb's twinkles
picture("Plists/baozhateixiaolizi02.png", shard(24, "#ffffff"))     # its stars, in every colour
picture("Plists/huojian.png", flash(28, "#ffe6a8"))                 # the rocket's trail
picture("Animations/birdFly/xingxing.png", shard(28, "#ffffff"))    # a freed bird's stars
picture("Animations/birdFly/xiaoniaofeibaidian.png", feather(26))    # and its loose feathers
picture("Plists/tuiweilizi.png", sparkle(32, "#fff6d0"))           # a flying spirit's trail
picture("Plists/liwupengchu.png", sparkle(36, "#fff2b0"))          # light out of a spirit house
picture("Plists/paopaozha.png", droplet(24, "#e8f8ff"))            # a clear bubble's droplets
picture("Plists/huoyan.png", flash(30, "#ff8a1e"))                 # a rocket's and a missile's flame
picture("Plists/lianxiao_texture.png", sparkle(40, "#fff2b0"))     # the combo's rising twinkles
