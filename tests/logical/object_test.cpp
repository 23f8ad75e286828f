#include <gtest/gtest.h>

#include "frame/ModelFileValues.h"
#include "frame/Records.h"
#include "logical/model/L_CAttrib.h"
#include "logical/model/L_CDomain.h"
#include "logical/object_catalog.h"
#include "platform/IOError.h"
#include "platform/RecordingMessageService.h"
#include "support/ByteBuilder.h"

TEST(LogicalObject, AssignAcrossKindsCopiesKindNumberAndName) {
  RecordingMessageService messages;
  auto catalogue = MakeFullCatalog();
  CCounter counter;
  L::CDomain domain(catalogue.get(), "Domain_1", &counter);
  L::CAttrib attrib(catalogue.get(), "KNR", &counter);
  ASSERT_EQ(domain.getTyp(), L::kTypDomain);

  domain.L::CObject::Assign(attrib);

  EXPECT_EQ(domain.getTyp(), L::kTypAttrib);
  EXPECT_EQ(domain.getObject_ID(), attrib.getObject_ID());
  EXPECT_EQ(domain.getName(), "KNR");
}

TEST(LogicalObject, RecordVersionNewerThanWrittenIsRefused) {
  struct Case { std::int32_t stored; bool refused; };
  const Case cases[] = {{-1, false}, {0, false}, {5, false}, {6, true}, {INT32_MAX, true}};
  for (const Case& c : cases) {
    BinReader reader(ByteBuilder().i32(c.stored).bytes());
    if (c.refused) {
      EXPECT_THROW(L::ReadRecordVersion(reader, 5), IOError) << c.stored;
    } else {
      EXPECT_EQ(L::ReadRecordVersion(reader, 5), c.stored);
    }
  }
}
