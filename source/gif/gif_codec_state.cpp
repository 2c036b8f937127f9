/*
 * Defines the codec state and write options shared by GIF reading and writing.
 */
#include "gif/gif_codec_state.h"

GifCodecState gifCodec;
GifWriteOptions gifWriteOptions;
