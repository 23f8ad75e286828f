/*
 * Checks that the base-class Assign, applied to a domain with an attribute as its source, takes
 * over the attribute's kind, object ID and name.
 */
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

  // The qualified call makes the L::CObject version run whatever L::CDomain overrides.
  domain.L::CObject::Assign(attrib);

  EXPECT_EQ(domain.getTyp(), L::kTypAttrib);
  EXPECT_EQ(domain.getObject_ID(), attrib.getObject_ID());
  EXPECT_EQ(domain.getName(), "KNR");
}

