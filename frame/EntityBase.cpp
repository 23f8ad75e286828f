/*
 * Keeps the entity's stored 100 % geometry in step with its box and tells the view, when there is
 * one, what changed. Moves on screen go through the box and are copied back; stored values go into
 * the box and move the view. Reading a box record ends by copying the box's geometry into the
 * entity.
 */
#include "frame/EntityBase.h"

#include "frame/ModelFileValues.h"

void EntityBase::setWeakEntity(bool v) {
  WeakEntity = v;
  // The hint is renewed on every call, even when the flag keeps its value.
  if (View) View->setHint();
}

void EntityBase::setWeakByRelation(bool v) {
  // An unchanged flag returns early and causes no redraw.
  if (WeakByRelation == v) return;
  WeakByRelation = v;
  if (View) View->Neuzeichnen();
}

void EntityBase::setShownPosition(std::int32_t top, std::int32_t left) {
  Box.setShownPosition(top, left);
  Top = Box.Top;
  Left = Box.Left;
}

void EntityBase::setTop(std::int32_t v) {
  Top = v;
  Box.setStoredTop(v);
  if (View) View->Moved();
}

void EntityBase::setLeft(std::int32_t v) {
  Left = v;
  Box.setStoredLeft(v);
  if (View) View->Moved();
}

void EntityBase::takeGeometryFromBox() {
  Top = Box.Top;
  Left = Box.Left;
  Width = Box.Width;
  Height = Box.Height;
}

// Box, view and HasBox stay this entity's own.
void EntityBase::assignEntity(const EntityBase& source) {
  KurzName = source.KurzName;
  WeakEntity = source.WeakEntity;
  WeakByRelation = source.WeakByRelation;
  Beschreibung = source.Beschreibung;
  Top = source.Top;
  Left = source.Left;
  Width = source.Width;
  Height = source.Height;
}

void EntityBase::writeGeometry(BinWriter& file) const {
  file.writeInt32(Top);
  file.writeInt32(Left);
  file.writeInt32(Width);
  file.writeInt32(Height);
}

void EntityBase::readGeometry(BinReader& file) {
  Top = file.readInt32();
  Left = file.readInt32();
  Width = file.readInt32();
  Height = file.readInt32();
}

void EntityBase::writeBoxRecord(BinWriter& file) const {
  for (int i = 0; i < 3; ++i) file.writeInt32(0);
  WriteEntityBoxRecord(file, Box);
}

void EntityBase::readBoxRecord(BinReader& file) {
  for (int i = 0; i < 3; ++i) file.readInt32();
  ReadEntityBoxRecord(file, Box);
  Box.showStoredPosition();
  // The box record holds no size, so the box takes the stored size before the geometry is copied
  // back.
  Box.Width = Width;
  Box.Height = Height;
  takeGeometryFromBox();
}
