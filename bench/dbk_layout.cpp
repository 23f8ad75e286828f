// dbk_layout: the layout of a conceptual model without a window, for tests and for looking at
// what the diagram computes. dbk_layout [--zoom Z] [--show N] [--types M] [--step S] FILE.DBK
// The options are applied after loading as the diagram pane applies them; text is measured with
// the fixed metrics of the tests. Prints, one item a line:
//   box id left top width height                    entities in model order
//   diamond id left top width height                binary, then ternary relations
//   station entityId top|bottom|left|right x y ownerId   after the spreading, sides in this order
//   warning caption|text                            the layout's messages (CR LF as \r\n)
//   segment relId x1 y1 x2 y2 solid ellipse
//   label relId x y text
// Exit codes: 0 done; 1 the file cannot be read; 2 bad usage.
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>
#include <memory>

#include "catalog/K_DataBase_TypListe.h"
#include "conceptual/diagram/K_DiagramLayout.h"
#include "conceptual/diagram/K_DiamondGeometry.h"
#include "conceptual/diagram/K_EntityBoxContent.h"
#include "conceptual/model/K_Project.h"
#include "frame/Records.h"
#include "tests/tools/StderrMessages.h"

namespace {

struct Arguments {
  std::int32_t zoom = 100;
  std::int32_t show = 1;
  std::int32_t types = 3;
  // A diamond starts with step 1 until the pane sets another.
  std::int32_t step = 1;
  QString file;
};

int Usage(const QString& why) {
  tools::Print(why + QStringLiteral("\nusage: dbk_layout [--zoom Z] [--show N] [--types M] [--step S] FILE.DBK\n"));
  return 2;
}

// Empty when the arguments are fine, else what is wrong.
QString Parse(const QStringList& args, Arguments& a) {
  for (qsizetype i = 1; i < args.size(); ++i) {
    const QString& arg = args[i];
    std::int32_t* target = arg == QLatin1String("--zoom")    ? &a.zoom
                           : arg == QLatin1String("--show")  ? &a.show
                           : arg == QLatin1String("--types") ? &a.types
                           : arg == QLatin1String("--step")  ? &a.step
                                                             : nullptr;
    if (target) {
      bool ok = false;
      *target = i + 1 < args.size() ? args[i + 1].toInt(&ok) : 0;
      if (!ok) return arg + QStringLiteral(" needs a whole number");
      ++i;
    } else if (arg.startsWith(QLatin1String("--")) || !a.file.isEmpty()) {
      return QStringLiteral("unknown argument ") + arg;
    } else {
      a.file = arg;
    }
  }
  return a.file.isEmpty() ? QStringLiteral("no file") : QString();
}

QString OneLine(QString text) {
  return text.replace(QStringLiteral("\r\n"), QStringLiteral("\\r\\n"))
      .replace(QLatin1Char('\r'), QStringLiteral("\\r"))
      .replace(QLatin1Char('\n'), QStringLiteral("\\n"));
}

const char* SideName(K::TStationSide side) {
  switch (side) {
    case K::kStationTop: return "top";
    case K::kStationBottom: return "bottom";
    case K::kStationLeft: return "left";
    case K::kStationRight: return "right";
  }
  return "?";
}

int Run(const QStringList& args) {
  Arguments a;
  const QString wrong = Parse(args, a);
  if (!wrong.isEmpty()) return Usage(wrong);

  // "ERM.def" lives in a folder of this run only.
  QTemporaryDir privateDir;
  if (!privateDir.isValid()) return Usage(QStringLiteral("no temporary folder"));
  DefDir = privateDir.path() + QStringLiteral("/def/");
  QDir().mkpath(DefDir);
  K::CDataBase_TypListe::EnsureErmDef();

  K::CProject project;
  if (!project.OpenFile(a.file)) return 1;
  K::CModell& model = *project.getModell();
  const FixedTextMeasurer measurer;

  // As the pane: every box and diamond steps from 100 % to the zoom and measures itself with
  // the show option and the font step.
  const TEntityShow show{a.show, a.types, a.zoom};
  const K::TDiamondShow diamondShow{a.zoom, a.step};
  for (std::int32_t i = 0; i < model.getEntityCount(); ++i) {
    K::CEntity& e = *model.getEntity(i);
    e.setZoom(a.zoom);
    const EntityBoxSize size = MeasureEntityBox(K::MakeBoxContent(e, show), measurer);
    e.setBoxSize(size.Width, size.Height);
  }
  auto diamond = [&](K::CRelationBase& r) {
    r.setZoom(a.zoom);
    const EntityBoxSize size = K::setGrenzen(r, measurer, diamondShow);
    r.getBox().Width = size.Width;
    r.getBox().Height = size.Height;
  };
  for (K::CRelation* r : model.getRelationList()) diamond(*r);
  for (K::CTernaereRelation* t : model.getTernaereRelationList()) diamond(*t);

  const K::TDiagramLayout layout = K::Relayout(model, project.getNotation(), measurer, K::TLayoutMode::Screen);

  QTextStream out(stdout);
  out.setEncoding(QStringConverter::Utf8);
  for (const K::CEntity* e : model.getEntityList()) {
    const TEntityBox& b = e->getBox();
    out << "box " << e->getObject_ID() << ' ' << b.ShownLeft << ' ' << b.ShownTop << ' ' << b.Width << ' ' << b.Height
        << '\n';
  }
  auto printDiamond = [&](const K::CRelationBase& r) {
    const K::TDiamondBox& b = r.getBox();
    out << "diamond " << r.getObject_ID() << ' ' << b.ShownLeft << ' ' << b.ShownTop << ' ' << b.Width << ' '
        << b.Height << '\n';
  };
  for (const K::CRelation* r : model.getRelationList()) printDiamond(*r);
  for (const K::CTernaereRelation* t : model.getTernaereRelationList()) printDiamond(*t);
  for (const K::CEntity* e : model.getEntityList()) {
    const auto it = layout.Stations.find(e->getObject_ID());
    if (it == layout.Stations.end()) continue;
    for (const K::TStationSide side : {K::kStationTop, K::kStationBottom, K::kStationLeft, K::kStationRight}) {
      for (const K::TStation& s : it->second.getList(side)) {
        out << "station " << e->getObject_ID() << ' ' << SideName(side) << ' ' << s.x << ' ' << s.y << ' ' << s.owner
            << '\n';
      }
    }
  }
  for (const K::TLayoutMessage& m : layout.Messages) out << "warning " << m.Caption << '|' << OneLine(m.Text) << '\n';
  for (const K::TRelationLines& r : layout.Relations) {
    for (const TRelationGraphicRec& s : r.Lines.Segments) {
      out << "segment " << r.RelationId << ' ' << s.x1 << ' ' << s.y1 << ' ' << s.x2 << ' ' << s.y2 << ' '
          << (s.solid ? 1 : 0) << ' ' << (s.circle ? 1 : 0) << '\n';
    }
  }
  for (const K::TRelationLines& r : layout.Relations) {
    for (const TRelationGraphicRecText& l : r.Lines.Labels) {
      out << "label " << r.RelationId << ' ' << l.x << ' ' << l.y << ' ' << OneLine(l.text) << '\n';
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  tools::StderrMessages messages;
  InstallMessageService(&messages);
  const int code = Run(app.arguments());
  InstallMessageService(nullptr);
  return code;
}
