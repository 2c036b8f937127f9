// dibReadGIF on damaged files: every kind ends in the codec's message and a clean result (no
// bitmap before the screen is known, else the bitmap as far as it was drawn), never in a crash,
// a hang or a read or write outside a buffer.
#include "gif_fixture.h"

namespace {

class GifMalformedTest : public GifTest {};

// A file with a bit of everything: global table, extensions, an interlaced image, a second one
// with a local table.
GifFile richFile() {
    return GifFile::screen(20, 12, 16)
        .comment("first")
        .raw({0x21, 0xF9, 4, 1, 0, 0, 2, 0})
        .image(0, 0, 20, 12, picture(Kind::noise, 20, 12, 16, 3), 4, true)
        .image(5, 4, 7, 3, picture(Kind::bands, 7, 3, 4), 2, false, 4)
        .trailer();
}

TEST_F(GifMalformedTest, AFileCutAtAnyOffsetEndsInAMessage) {
    const Bytes whole = richFile().bytes;
    Dib full = readGif(whole);
    ASSERT_TRUE(full);
    expectMessages({});
    for (size_t length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE(length);
        Dib dib = readGif(Bytes(whole.begin(), whole.begin() + length));
        const std::vector<std::string> messages = takeMessages();
        EXPECT_FALSE(messages.empty());
        // Once the screen descriptor is complete there is a bitmap of the screen's size.
        EXPECT_EQ(bool(dib), length >= 13);
        if (dib) {
            EXPECT_EQ(dib.header().biWidth, 20);
            EXPECT_EQ(dib.header().biHeight, 12);
        }
    }
}

TEST_F(GifMalformedTest, DamagedImagesAreReportedAndNotDrawn) {
    struct Case {
        const char *name;
        GifFile file;
        std::vector<std::string> messages;
    };
    auto onScreen = [] { return GifFile::screen(4, 2, 4); };
    const Case cases[] = {
        {"minimum code size 12",
         onScreen().descriptor(0, 0, 4, 2).raw({12, 1, 0xFF, 0}).trailer(),
         {"Fehler im LZW-Teil des GIF-Bildes!"}},
        {"minimum code size 255",
         onScreen().descriptor(0, 0, 4, 2).raw({255, 2, 0xFF, 0xFF, 0}).trailer(),
         {"Fehler im LZW-Teil des GIF-Bildes!"}},
        // Clear 4, then 7 while the next free code is 6.
        {"code beyond the next free one",
         onScreen().descriptor(0, 0, 4, 2).raw({2, 1, 0x3C, 0}).trailer(),
         {"Ung\xfcltiger LZW-Code 7!"}},
        // Clear 4, then 6 three times: the entry 6 ends up its own prefix.
        {"a string that contains itself",
         onScreen().descriptor(0, 0, 4, 2).raw({2, 2, 0xB4, 0x0D, 0}).trailer(),
         {"Fehler im LZW-Teil des GIF-Bildes!"}},
        {"more pixels than the image and 256 more",
         onScreen().descriptor(0, 0, 1, 1).raw(referenceImageData(Bytes(258, 1), 2)).trailer(),
         {"Fehler im LZW-Teil des GIF-Bildes!"}},
        {"a local table deeper than the bitmap",
         GifFile::screen(4, 2, 2).descriptor(0, 0, 4, 2, false, 4).trailer(),
         {"Falsche Farbinformation im Image Descriptor"}},
        {"an image descriptor cut short",
         onScreen().raw({0x2C, 0, 0, 0}),
         {"Vorzeitiges Ende der GIF-Datei!"}},
        {"data cut inside a sub-block",
         onScreen().descriptor(0, 0, 4, 2).raw({2, 200, 0x0C}),
         {"Fehler in Leseschleife!", "Vorzeitiges Ende der GIF-Datei!"}},
        {"data cut before the minimum code size",
         onScreen().descriptor(0, 0, 4, 2),
         {"Vorzeitiges Ende der GIF-Datei!"}},
        {"data cut at a sub-block length",
         onScreen().descriptor(0, 0, 4, 2).raw({2, 1, 0x0C}),
         {"Vorzeitiges Ende der GIF-Datei!"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Dib dib = readGif(c.file.bytes);
        ASSERT_TRUE(dib);
        EXPECT_EQ(takeMessages(), c.messages);
        const Bytes indices = imageIndices(dib);
        EXPECT_TRUE(std::all_of(indices.begin(), indices.end(), [](BYTE i) { return i == 0; }));
    }
}

TEST_F(GifMalformedTest, UpTo256PixelsBeyondTheImageAreDropped) {
    Dib dib = readGif(GifFile::screen(2, 1, 4).image(0, 0, 1, 1, Bytes(257, 1), 2).trailer().bytes);
    ASSERT_TRUE(dib);
    expectMessages({});
    EXPECT_EQ(imageIndices(dib), (Bytes{1, 0}));
}

TEST_F(GifMalformedTest, BrokenBlockStructureEndsReadingWithTheImagesSoFar) {
    struct Case {
        const char *name;
        bool cutTerminator; // the image data end without their terminator
        Bytes after;        // what follows a 2 x 1 image with pixels 1, 2
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"no trailer", false, {}, {"Vorzeitiges Ende der GIF-Datei!"}},
        {"an unknown block", false, {0x99, 0x3B}, {"Illegaler GIF-Block!"}},
        {"an extension cut short", false, {0x21, 0xFE, 10, 'a'}, {"Vorzeitiges Ende der GIF-Datei!"}},
        {"an extension without its label", false, {0x21}, {"Vorzeitiges Ende der GIF-Datei!"}},
        // Data after the end code, in a sub-block of their own, are read as the next block.
        {"a sub-block after the end code", true, {5, 1, 2, 3, 4, 5, 0, 0x3B}, {"Illegaler GIF-Block!"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Bytes data = referenceImageData({1, 2}, 2);
        if (c.cutTerminator)
            data.pop_back();
        Dib dib = readGif(GifFile::screen(2, 1, 4).descriptor(0, 0, 2, 1).raw(data).raw(c.after).bytes);
        ASSERT_TRUE(dib);
        EXPECT_EQ(takeMessages(), c.messages);
        EXPECT_EQ(imageIndices(dib), (Bytes{1, 2}));
    }
}

TEST_F(GifMalformedTest, OddSizesAreHandledWithoutAbsurdAllocations) {
    // A huge image on a small screen keeps only its visible part; the end code ends it at once.
    Dib huge =
        readGif(GifFile::screen(3, 2, 4).descriptor(0, 0, 65535, 65535).raw({2, 1, 0x2C, 0}).trailer().bytes);
    ASSERT_TRUE(huge);
    expectMessages({});
    EXPECT_EQ(imageIndices(huge), Bytes(6, 0));

    // Screens and images without pixels.
    Dib empty = readGif(GifFile::screen(0, 0, 4).image(0, 0, 2, 2, {1, 1, 1, 1}, 2).trailer().bytes);
    ASSERT_TRUE(empty);
    expectMessages({});
    EXPECT_EQ(empty.header().biWidth, 0);
    EXPECT_EQ(empty.header().biSizeImage, 0u);
    Dib flat =
        readGif(GifFile::screen(2, 1, 4).image(0, 0, 0, 5, {}, 2).image(0, 0, 3, 0, {}, 2).trailer().bytes);
    ASSERT_TRUE(flat);
    expectMessages({});

    // A screen of 65535 x 65535 pixels is refused before anything is allocated.
    EXPECT_FALSE(readGif(GifFile::screen(65535, 65535, 256).trailer().bytes));
    expectMessages({"Zu wenig Speicher f\xfcr DIB vorhanden!"});

    // A background index beyond the table has no effect.
    GifFile background = GifFile::screen(2, 1, 2).image(0, 0, 2, 1, {1, 0}, 2).trailer();
    background.bytes[11] = 200;
    Dib dib = readGif(background.bytes);
    ASSERT_TRUE(dib);
    expectMessages({});
    EXPECT_EQ(imageIndices(dib), (Bytes{1, 0}));
}

} // namespace
