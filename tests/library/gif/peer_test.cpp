// Our GIF files against other tools: our encoder against the straightforward reference of the
// GIF rules, giflib reading what we write, our reader on what giflib and ImageMagick write, and
// our own writer-then-reader round trip.
#include "gif_fixture.h"

#include <cstdlib>

namespace {

// One entry of the sample table: the name goes into the trace, and the depth sets both the
// bitmap's bit count and the number of index values drawn.
struct Sample {
    const char *name;
    Kind kind;
    int width, height;
    WORD bitCount;
};

// Flat and noisy pictures of every depth; the noisy 8-bit ones fill the 4096-code table several
// times.
const Sample kSamples[] = {
    {"1 x 1", Kind::noise, 1, 1, 8},           {"1-bit noise", Kind::noise, 61, 17, 1},
    {"1-bit bands", Kind::bands, 400, 30, 1},  {"4-bit noise", Kind::noise, 33, 29, 4},
    {"4-bit blocks", Kind::blocks, 90, 70, 4}, {"8-bit bands", Kind::bands, 120, 80, 8},
    {"8-bit noise", Kind::noise, 300, 200, 8}, {"8-bit blocks", Kind::blocks, 257, 3, 8},
};

// Draws indices below 1 << bitCount. The last argument comes from the size, so each sample gets
// its own value: "1-bit noise" passes 61 * 31 + 17 = 1908.
Bytes pixelsOf(const Sample &s) {
    return picture(s.kind, s.width, s.height, 1u << s.bitCount, s.width * 31 + s.height);
}

// Each test writes or reads files under path() and checks the message boxes with expectMessages.
class GifPeerTest : public GifTest {
protected:
    // The image data of a file we wrote (after the descriptor, up to the trailer).
    // Our reader gives the indices and colours giflib reads from the file at `file`.
    void expectReadLikeGiflib(const std::string &file) {
        // giflib reads the file first, and its indices and colours are the expectation our reader
        // must meet.
        const PeerPicture peer = readWithGiflib(file);
        ASSERT_TRUE(peer.read);
        // The bitmap is as wide as the screen, so its indices can only equal giflib's when the
        // image spans the whole screen width.
        ASSERT_EQ(peer.width, peer.screenWidth);
        Dib dib(dibReadGIF(file.c_str()));
        ASSERT_TRUE(dib);
        expectMessages({});
        EXPECT_TRUE(imageIndices(dib) == peer.indices);
        // Only the entries giflib reports are compared; any further bitmap colours go unchecked.
        for (unsigned i = 0; i < peer.colours.size(); ++i)
            ASSERT_TRUE(dib.color(i) ==
                        quad(peer.colours[i].Red, peer.colours[i].Green, peer.colours[i].Blue))
                << i;
    }
    static Bytes imageData(const Bytes &file, WORD bitCount) {
        // Skips the 13 bytes of signature and screen descriptor, the 3-byte entries of a full
        // global table and the 10-byte image descriptor. For 8 bits that is 13 + 768 + 10 = 791.
        // The last byte, the trailer, is left out. The min keeps the start inside the file.
        const size_t start = 13 + 3 * (size_t(1) << bitCount) + 10;
        return Bytes(file.begin() + std::min(start, file.size()), file.end() - (file.empty() ? 0 : 1));
    }
};

TEST_F(GifPeerTest, OurEncoderWritesWhatTheReferenceWrites) {
    for (const Sample &s : kSamples) {
        SCOPED_TRACE(s.name);
        const Bytes pixels = pixelsOf(s);
        Dib dib = indexedDib(s.width, s.height, s.bitCount, pixels, 1u << s.bitCount);
        ASSERT_TRUE(dibWriteGIF(path("out.gif").c_str(), dib.get(), 89, FALSE));
        // A 1-bit picture is compared with the reference at code size 2, the smallest the GIF
        // rules allow, so the writer must widen it the same way.
        EXPECT_EQ(imageData(fileBytes("out.gif"), s.bitCount),
                  referenceImageData(pixels, s.bitCount == 1 ? 2 : s.bitCount));
    }
    // Messages gather over all samples and are checked once, after the loop.
    expectMessages({});
}

TEST_F(GifPeerTest, DataEndingOnAFullSubBlockGetNoEmptyOne) {
    // Grow a noisy picture row by row until its data fill their last sub-block exactly.
    int height = 1;
    Bytes reference;
    // Heights from 1 to 399 are tried. The picture is rebuilt for each height because its data
    // depend on the height.
    for (; height < 400; ++height) {
        reference = referenceImageData(picture(Kind::noise, 37, height, 256, 5), 8);
        // The reference data are one code-size byte, 256-byte sub-blocks (count plus 255 bytes)
        // and one terminator, so size - 2 divisible by 256 means every sub-block is full. For
        // example, 514 = 1 + 2 * 256 + 1.
        if ((reference.size() - 2) % 256 == 0)
            break;
    }
    ASSERT_LT(height, 400);
    // The count byte of the last sub-block is 255, so the data end exactly on a full block and the
    // terminator follows at once.
    ASSERT_EQ(reference[reference.size() - 257], 255);
    Dib dib = indexedDib(37, height, 8, picture(Kind::noise, 37, height, 256, 5), 256);
    ASSERT_TRUE(dibWriteGIF(path("out.gif").c_str(), dib.get(), 89, FALSE));
    EXPECT_EQ(imageData(fileBytes("out.gif"), 8), reference);
    // giflib must also read the file back without an extra empty block confusing it.
    EXPECT_EQ(readWithGiflib(path("out.gif")).indices, picture(Kind::noise, 37, height, 256, 5));
}

TEST_F(GifPeerTest, GiflibReadsEveryFileWeWrite) {
    for (const Sample &s : kSamples)
        for (int version : {87, 89})
            for (BOOL interlace : {FALSE, TRUE}) {
                SCOPED_TRACE(std::string(s.name) + (interlace ? ", interlaced " : ", ") +
                             std::to_string(version));
                const Bytes pixels = pixelsOf(s);
                Dib dib = indexedDib(s.width, s.height, s.bitCount, pixels, 1u << s.bitCount);
                ASSERT_TRUE(dibWriteGIF(path("out.gif").c_str(), dib.get(), version, interlace));
                const PeerPicture peer = readWithGiflib(path("out.gif"));
                ASSERT_TRUE(peer.read);
                EXPECT_EQ(peer.width, s.width);
                EXPECT_EQ(peer.height, s.height);
                EXPECT_EQ(peer.indices, pixels);
                // indexedDib gives a table of 1 << bitCount entries, and entry i must come back as
                // (i, 255 - i, 7 i) cut to a byte.
                ASSERT_EQ(peer.colours.size(), size_t(1) << s.bitCount);
                for (unsigned i = 0; i < peer.colours.size(); ++i) {
                    EXPECT_EQ(peer.colours[i].Red, BYTE(i));
                    EXPECT_EQ(peer.colours[i].Green, BYTE(255 - i));
                    EXPECT_EQ(peer.colours[i].Blue, BYTE(7 * i));
                }
            }
    expectMessages({});
}

TEST_F(GifPeerTest, OurReaderGivesBackWhatOurWriterWrote) {
    for (const Sample &s : kSamples)
        for (BOOL interlace : {FALSE, TRUE}) {
            SCOPED_TRACE(std::string(s.name) + (interlace ? ", interlaced" : ""));
            const Bytes pixels = pixelsOf(s);
            Dib dib = indexedDib(s.width, s.height, s.bitCount, pixels, 1u << s.bitCount);
            ASSERT_TRUE(dibWriteGIF(path("out.gif").c_str(), dib.get(), 89, interlace));
            Dib back(dibReadGIF(path("out.gif").c_str()));
            ASSERT_TRUE(back);
            EXPECT_EQ(back.header().biBitCount, s.bitCount);
            // Only stride times height bytes are compared, so any bytes the reader keeps past the
            // rows don't count.
            const size_t rowBytes = strideOf(s.width, s.bitCount) * size_t(s.height);
            const Bytes ours = dib.bits(), again = back.bits();
            ASSERT_GE(again.size(), rowBytes);
            EXPECT_TRUE(std::equal(ours.begin(), ours.begin() + rowBytes, again.begin())) << "the pixel rows";
            // Every entry of the full table must survive the round trip.
            for (unsigned i = 0; i < (1u << s.bitCount); ++i)
                ASSERT_TRUE(back.color(i) == dib.color(i)) << i;
        }
    expectMessages({});
}

TEST_F(GifPeerTest, OurReaderAgreesWithGiflibOnGiflibFiles) {
    struct Case {
        const char *name;
        PeerWrite write;
        Kind kind;
    };
    auto make = [](int width, int height, int bits, bool interlaced, bool local, bool gif89,
                   bool extensions) {
        PeerWrite w;
        w.width = width;
        w.height = height;
        w.colourBits = bits;
        w.interlaced = interlaced;
        w.localTable = local;
        w.gif89 = gif89;
        w.extensions = extensions;
        return w;
    };
    // The cases cover GIF87 and GIF89, interlacing, local tables, extensions and two 2000 x 2000
    // pictures.
    const Case cases[] = {
        {"1 x 1, 2 colours", make(1, 1, 1, false, false, false, false), Kind::noise},
        {"4 colours, interlaced", make(13, 21, 2, true, false, true, false), Kind::noise},
        {"8 colours, local table", make(40, 9, 3, false, true, true, false), Kind::bands},
        {"16 colours, extensions", make(64, 64, 4, false, false, true, true), Kind::blocks},
        {"32 colours, local, interlaced", make(50, 33, 5, true, true, true, true), Kind::noise},
        {"128 colours", make(99, 101, 7, false, false, false, false), Kind::bands},
        {"256 colours, local, extensions", make(320, 240, 8, false, true, true, true), Kind::noise},
        {"2000 x 2000 photograph-like", make(2000, 2000, 8, true, false, true, false), Kind::noise},
        {"2000 x 2000 screenshot-like", make(2000, 2000, 8, false, false, true, false), Kind::blocks},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PeerWrite w = c.write;
        // The colour count follows colourBits, and the width goes in as the last argument.
        w.indices = picture(c.kind, w.width, w.height, 1u << w.colourBits, unsigned(w.width));
        ASSERT_TRUE(writeWithGiflib(path("peer.gif"), w));
        // giflib must first read its own file back, so a later mismatch points at our reader.
        ASSERT_EQ(readWithGiflib(path("peer.gif")).indices, w.indices);
        expectReadLikeGiflib(path("peer.gif"));
    }
}

TEST_F(GifPeerTest, OurReaderAgreesWithGiflibOnImageMagickFiles) {
    // `command -v` exits with a non-zero status when convert is not on the search path.
    if (std::system("command -v convert >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "ImageMagick's convert is not installed";
    struct Case {
        const char *arguments;
    };
    const Case cases[] = {
        {"-size 1x1 xc:red"},
        {"-size 17x5 xc:white -fill black -draw 'point 3,2'"},
        {"-seed 3 -size 40x30 plasma:fractal -colors 4"},
        {"-seed 4 -size 64x48 plasma:fractal -colors 20 -interlace GIF"},
        {"-seed 5 -size 200x150 plasma:fractal -colors 256 -comment 'a comment'"},
        {"-seed 6 -size 120x90 plasma:fractal -colors 64 -transparent-color white -transparent white"},
        {"-seed 7 -size 800x600 plasma:fractal -colors 200 -interlace GIF"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments);
        // The sanitizers' preloaded runtime is not for the tool.
        const std::string command =
            "env -u LD_PRELOAD convert " + std::string(c.arguments) + " '" + path("im.gif") + "'";
        // Any non-zero exit status from the shell or the tool stops this case.
        ASSERT_EQ(std::system(command.c_str()), 0);
        // Only giflib's reading serves as the expectation, and the full-width rule in
        // expectReadLikeGiflib applies to these files too.
        expectReadLikeGiflib(path("im.gif"));
    }
}

} // namespace
