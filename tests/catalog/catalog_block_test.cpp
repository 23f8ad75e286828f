// The catalogue block of the logical model file and the type-list block of the conceptual one.
#include <gtest/gtest.h>

#include "catalog/K_DataBase_TypListe.h"
#include "catalog/L_DataBase_TypListe.h"
#include "frame/ModelFileValues.h"
#include "platform/IOError.h"
#include "platform/RecordingMessageService.h"
#include "support/ByteBuilder.h"
#include "support/CutShort.h"
#include "support/QStringPrinter.h"
#include "support/ScopedDefDir.h"

namespace {

// A small definition: two types, brackets, a terminator with line breaks, two words.
const QByteArray kSmallDef =
    "3 Version\r\nKlein-DBF\r\nzum Testen\r\ngenerator=1\r\nsequenz=6\r\ndomains=0\r\nintegeridentify=1\r\n"
    "integeriautoncrement=1\r\nnumericautonumber=0\r\nquote=\"\r\nbracketbegin=[\r\nbracketend=]\r\n"
    "blockcommentbegin=(*\r\nblockcommentend=*)\r\nlinecomment=--\r\nterminator=#13#10GO\r\nblockterminator=;;\r\n"
    "BlankEnabled=1\r\n18  maximale Anzahl der Zeichen pro Begriff\r\nName\r\nGruppe\r\n2 // Anzahl\r\n"
    "INTEGER\r\nT_INT\r\nTEXT\r\nT_STRING\r\nReservedWords\r\nselect\r\nfrom \r\nXXXXXXX\r\n";

// Expected bytes for kSmallDef. The block starts with version 5, whatever the text's "3 Version"
// line says. Each pair is stored as its name plus the numeric code, so TEXT with T_STRING becomes
// 5. Reserved words arrive upper-cased with their trailing blank kept ("from " becomes "FROM "),
// and the terminator's #13#10 is stored as a real CR LF.
ByteBuilder SmallBlock() {
  ByteBuilder b;
  // After the two strings come the generator flag and sequence value 6. Then come the flags for
  // domains, integer identify, integer auto-increment and numeric auto-number, in the order
  // CurrentBlockReadsBackEveryField checks them.
  b.i32(5).str("Klein-DBF").str("zum Testen").b(true).i32(6).b(false).b(true).b(true).b(false);
  // The maximum name length is 18, followed by two integers written as zero.
  b.i32(18).i32(0).i32(0);
  b.i32(2).str("INTEGER").i32(1).str("TEXT").i32(5);
  b.str("\"").str("[").str("]").str("(*").str("*)").str("--").str("\r\nGO").str(";;").b(true);
  b.i32(2).str("SELECT").str("FROM ");
  return b;
}

// The v1/v2 layout: no integer options, no syntax strings.
ByteBuilder OldBlock(int version, bool sequences) {
  ByteBuilder b;
  // Versions 1 and 2 store sequences only as a flag between the generator and domains flags. The
  // test expects a set flag to read as sequence value 31 and a clear one as 0. The 31 after the
  // flags is the maximum name length; no getter checked here shows the 7 or the -3.
  b.i32(version).str("Alt-DBF").str("").b(true).b(sequences).b(true).i32(31).i32(7).i32(-3);
  // A single CHAR pair with code 5 (T_STRING), so CHAR becomes the default string type.
  b.i32(1).str("CHAR").i32(5);
  b.i32(1).str("ADD");
  return b;
}

ByteBuilder Version4Block() {
  ByteBuilder b;
  // Version 4 stores the sequence as a number (255), as version 5 does. After domains it has only
  // two flags, identify and numeric auto-number, so auto-increment reads as false.
  b.i32(4).str("Vier-DBF").str("").b(false).i32(255).b(false).b(true).b(true).i32(30).i32(0).i32(0);
  // No pairs, and no words below. With no string type, the default string type stays VARCHAR and
  // the first string index stays -1.
  b.i32(0);
  b.str("'").str("").str("").str("/*").str("*/").str("--").str(";").str(";").b(false);
  b.i32(0);
  return b;
}

ByteBuilder GenericBlock() {
  ByteBuilder b;
  // Type-list layout: version 1, maximum name length 30 and two zeros, then two pairs and three
  // words. It holds none of the catalogue block's options or syntax strings.
  b.i32(1).i32(30).i32(0).i32(0);
  b.i32(2).str("INTEGER").i32(1).str("VCHAR").i32(6);
  b.i32(3).str("ADD").str("COLUMN ").str("NAMES");
  return b;
}

// Fails the calling test unless the reader used up every byte, so a field that is skipped or read
// twice shows up here.
L::CDataBase_TypListe ReadLogical(const QByteArray& bytes) {
  BinReader r(bytes);
  L::CDataBase_TypListe c;
  c.LoadFromFile(r);
  EXPECT_TRUE(r.atEnd());
  return c;
}

// Works for both catalogue classes, since each offers SaveToFile.
QByteArray Saved(const auto& catalogue) {
  BinWriter w;
  catalogue.SaveToFile(w);
  return w.data();
}

}  // namespace

// The empty message list shows that reading the text raises no warning. The byte comparison pins
// every field's encoding at once.
TEST(CatalogueBlock, GoldenBytesOfASmallCatalogue) {
  ScopedDefDir dir;
  dir.write("klein.def", kSmallDef);
  RecordingMessageService messages;
  L::CDataBase_TypListe c;
  c.LoadFromDefFile(dir.path("klein.def"));
  EXPECT_TRUE(messages.entries().isEmpty());
  EXPECT_EQ(Saved(c), SmallBlock().bytes());
}

TEST(CatalogueBlock, CurrentBlockReadsBackEveryField) {
  const auto c = ReadLogical(SmallBlock().bytes());
  EXPECT_EQ(c.getDBSName(), "Klein-DBF");
  EXPECT_EQ(c.getDBSRemark(), "zum Testen");
  EXPECT_TRUE(c.getGenerator());
  EXPECT_EQ(c.getSequenz(), 6);
  EXPECT_FALSE(c.getDomains());
  EXPECT_TRUE(c.getIntegerIdentify());
  EXPECT_TRUE(c.getIntegerAutoIncrement());
  EXPECT_FALSE(c.getNumericAutoNumber());
  EXPECT_EQ(c.getMaxNameLength(), 18);
  EXPECT_EQ(c.getQuote(), "\"");
  EXPECT_EQ(c.getBracketBegin(), "[");
  EXPECT_EQ(c.getBracketEnd(), "]");
  EXPECT_EQ(c.getBlockCommentBegin(), "(*");
  EXPECT_EQ(c.getBlockCommentEnd(), "*)");
  EXPECT_EQ(c.getLineComment(), "--");
  EXPECT_EQ(c.getTerminator(), "\r\nGO");
  EXPECT_EQ(c.getBlockTerminator(), ";;");
  EXPECT_TRUE(c.getBlankEnabled());
  EXPECT_EQ(c.getDataTyp(1), (TDataTyp{"TEXT", T_STRING}));
  EXPECT_EQ(c.getDefaultStringTyp(), "TEXT");
  EXPECT_EQ(c.getFirstStringTypIndex(), 1);
  EXPECT_EQ(c.getReservedWord(1), "FROM ");
  // Saving again after reading must give the same bytes, so no field is lost or altered on the way
  // through.
  EXPECT_EQ(Saved(c), SmallBlock().bytes());
}

// A round trip of a full built-in definition. The counts of 30 types and 174 words, and the CR LF
// around GO, pin down the content that was read.
TEST(CatalogueBlock, BuiltInSqlServerRoundTrip) {
  ScopedDefDir dir;
  L::CDataBase_TypListe original;
  original.LoadFromDefFile(dir.path("ms_sqlserver.def"));
  const QByteArray bytes = Saved(original);
  const auto copy = ReadLogical(bytes);
  EXPECT_EQ(Saved(copy), bytes);
  EXPECT_EQ(copy.getTerminator(), "\r\nGO\r\n");
  EXPECT_EQ(copy.getDefaultStringTyp(), "CHAR");
  EXPECT_EQ(copy.getDataTypCount(), 30);
  EXPECT_EQ(copy.getReservedWordCount(), 174);
}

TEST(CatalogueBlock, OlderVersionsReadWithTheirDefaults) {
  for (int version : {1, 2}) {
    SCOPED_TRACE(version);
    for (bool sequences : {true, false}) {
      const auto c = ReadLogical(OldBlock(version, sequences).bytes());
      // With sequences false the 31 still becomes the maximum name length; only the sequence value
      // drops to 0.
      EXPECT_EQ(c.getSequenz(), sequences ? 31 : 0);
      EXPECT_TRUE(c.getGenerator());
      EXPECT_TRUE(c.getDomains());
      EXPECT_FALSE(c.getIntegerIdentify());
      EXPECT_FALSE(c.getIntegerAutoIncrement());
      EXPECT_FALSE(c.getNumericAutoNumber());
      EXPECT_EQ(c.getMaxNameLength(), 31);
      EXPECT_EQ(c.getQuote(), "'");
      EXPECT_EQ(c.getBlockCommentBegin(), "/*");
      EXPECT_EQ(c.getBlockCommentEnd(), "*/");
      EXPECT_EQ(c.getTerminator(), ";");
      EXPECT_EQ(c.getBlockTerminator(), ";");
      EXPECT_EQ(c.getBracketBegin(), "");
      EXPECT_EQ(c.getLineComment(), "");
      EXPECT_FALSE(c.getBlankEnabled());
      EXPECT_EQ(c.getDefaultStringTyp(), "CHAR");
      EXPECT_EQ(c.getReservedWord(0), "ADD");
    }
  }
  // In version 4 the sequence value and the line comment come from the bytes, while auto-increment
  // and the string-type defaults are not stored in the block.
  const auto v4 = ReadLogical(Version4Block().bytes());
  EXPECT_FALSE(v4.getIntegerAutoIncrement());
  EXPECT_TRUE(v4.getIntegerIdentify());
  EXPECT_TRUE(v4.getNumericAutoNumber());
  EXPECT_EQ(v4.getSequenz(), 255);
  EXPECT_EQ(v4.getLineComment(), "--");
  EXPECT_EQ(v4.getDataTypCount(), 0);
  EXPECT_EQ(v4.getDefaultStringTyp(), "VARCHAR");
  EXPECT_EQ(v4.getFirstStringTypIndex(), -1);
}

TEST(CatalogueBlock, ReaderStopsAtTheBlocksEnd) {
  // A sentinel 0x12345678 follows each block. It must be the next value read, and the position
  // must equal the block's size, so LoadFromFile takes exactly its own block.
  for (const ByteBuilder& block : {SmallBlock(), OldBlock(2, true), Version4Block()}) {
    ByteBuilder b = block;
    b.i32(0x12345678);
    BinReader r(b.bytes());
    L::CDataBase_TypListe c;
    c.LoadFromFile(r);
    EXPECT_EQ(r.pos(), block.size());
    EXPECT_EQ(r.readInt32(), 0x12345678);
  }
  ByteBuilder g = GenericBlock();
  g.i32(0x12345678);
  BinReader r(g.bytes());
  K::CDataBase_TypListe k;
  k.LoadFromFile(r);
  EXPECT_EQ(r.readInt32(), 0x12345678);
  EXPECT_TRUE(r.atEnd());
}

TEST(CatalogueBlock, EveryCutShortBlockRaises) {
  for (const ByteBuilder& block : {SmallBlock(), OldBlock(1, true), Version4Block()}) {
    // ExpectEveryCutRaises hands the lambda shortened copies of the block, and each one must make
    // LoadFromFile throw.
    ExpectEveryCutRaises(block.bytes(), [](const QByteArray& bytes) {
      BinReader r(bytes);
      L::CDataBase_TypListe c;
      c.LoadFromFile(r);
    });
  }
  ExpectEveryCutRaises(GenericBlock().bytes(), [](const QByteArray& bytes) {
    BinReader r(bytes);
    K::CDataBase_TypListe k;
    k.LoadFromFile(r);
  });
}

TEST(CatalogueBlock, CountsAndLengthsPastTheEndRaise) {
  // A version 5 header up to the three integers after the flags. Each bad block then declares a
  // count or a string length far beyond the bytes that follow, and the reader must raise IOError.
  const ByteBuilder head = ByteBuilder().i32(5).str("X").str("").b(false).i32(0).b(false).b(false).b(false).b(false)
                               .i32(31).i32(0).i32(0);
  const ByteBuilder bad[] = {
      ByteBuilder(head).i32(100000000).str("INTEGER").i32(1),        // type count
      ByteBuilder(head).i32(1).i32(0x7FFFFFF0).raw("abc").i32(1),    // string length
      ByteBuilder(head).i32(0).str("'").str("").str("").str("").str("").str("").str(";").str(";").b(false)
          .i32(50000000).str("ADD"),                                 // word count
  };
  for (const ByteBuilder& b : bad) {
    BinReader r(b.bytes());
    L::CDataBase_TypListe c;
    EXPECT_THROW(c.LoadFromFile(r), IOError);
  }
  // The type-list header followed by a type count of 99999999 and no pairs.
  BinReader r(ByteBuilder().i32(1).i32(30).i32(0).i32(0).i32(99999999).bytes());
  K::CDataBase_TypListe k;
  EXPECT_THROW(k.LoadFromFile(r), IOError);
}

TEST(CatalogueBlock, NewerVersionsAreRefused) {
  ByteBuilder l = SmallBlock();
  QByteArray bytes = l.bytes();
  // Overwriting the version's first byte turns 5 into a higher version, which the reader refuses.
  // The type list below gets the same treatment, with 1 becoming a higher version.
  bytes[0] = 6;
  BinReader r(bytes);
  L::CDataBase_TypListe c;
  EXPECT_THROW(c.LoadFromFile(r), IOError);

  QByteArray g = GenericBlock().bytes();
  g[0] = 2;
  BinReader rg(g);
  K::CDataBase_TypListe k;
  EXPECT_THROW(k.LoadFromFile(rg), IOError);
}

TEST(TypeListBlock, GoldenBytesAndReadBack) {
  ScopedDefDir dir;
  // A type-list text: a title line, a version line, the length 30, two header lines, the count and
  // two pairs, then the words. The lower-case "integer" and "names" are stored upper-cased, which
  // is why they match GenericBlock.
  dir.write("g.def", "ERM\r\n2 Version\r\n30\r\nName\r\nG\r\n2\r\ninteger\r\nT_INT\r\nVCHAR\r\nT_VSTRING\r\n"
                     "ReservedWords\r\nADD\r\nCOLUMN \r\nnames\r\nXXXXXXX\r\n\r\n");
  K::CDataBase_TypListe source;
  source.LoadFromDefFile(dir.path("g.def"));
  EXPECT_EQ(Saved(source), GenericBlock().bytes());

  // Read into a catalogue that already holds entries: only the block's remain.
  K::CDataBase_TypListe k;
  k.LoadFromDefFile(dir.path("erm.def"));
  BinReader r(GenericBlock().bytes());
  k.LoadFromFile(r);
  EXPECT_EQ(k.getDataTypCount(), 2);
  EXPECT_EQ(k.getReservedWordCount(), 3);
  EXPECT_EQ(k.getMaxNameLength(), 30);
  EXPECT_EQ(k.getDataTyp(1), (TDataTyp{"VCHAR", T_VSTRING}));
  EXPECT_EQ(k.getReservedWord(1), "COLUMN ");
  EXPECT_EQ(k.getFirstStringTypIndex(), 3);  // not part of the block: kept from erm.def
}

TEST(TypeListBlock, OlderVersionsAndReservedValuesChangeNothing) {
  // Versions 0 and -7 are read with the layout of version 1. The 55 and -1 after the length change
  // no getter, and DATE with code 7 reads back as T_DATE. CHAR and -1 are the defaults of a fresh
  // type list, since DATE is no string type.
  for (int version : {0, -7}) {
    ByteBuilder b;
    b.i32(version).i32(30).i32(55).i32(-1).i32(1).str("DATE").i32(7).i32(1).str("ADD");
    BinReader r(b.bytes());
    K::CDataBase_TypListe k;
    k.LoadFromFile(r);
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(k.getDataTyp(0), (TDataTyp{"DATE", T_DATE}));
    EXPECT_EQ(k.getReservedWord(0), "ADD");
    EXPECT_EQ(k.getDefaultStringTyp(), "CHAR");
    EXPECT_EQ(k.getFirstStringTypIndex(), -1);
  }
}
