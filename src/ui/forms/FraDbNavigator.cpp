#include "ui/forms/FraDbNavigator.h"

#include "core/base/Ganchos.h"
#include "platform/db/Query.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/MessageDialogs.h"
#include "ui/forms/Mensagens.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>

namespace kelpo::ui {

namespace {

constexpr int kLargura = 151;

QToolButton* botao(const QString& nome, const QString& dica, QWidget* pai, QHBoxLayout* layout) {
  auto* b = widgets::makeControl<QToolButton>(nome, pai);
  b->setToolTip(dica);
  b->setAutoRaise(true);
  b->setFixedSize(20, 20);
  layout->addWidget(b);
  return b;
}

bool esocialAtivo() {
  const auto s = core::ganchos().obter<TStatuseSocial>();
  return s && s->ambienteAtivo && s->ambienteAtivo();
}

class Ampulheta {
 public:
  Ampulheta() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~Ampulheta() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

TFrameDbNavigator::TFrameDbNavigator(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FrameDbNavigator1"));
  auto* l = new QHBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);
  btnHelp = botao(QStringLiteral("btnHelp"), QStringLiteral("Ajuda"), this, l);
  btnRefresh = botao(QStringLiteral("btnRefresh"), QStringLiteral("Atualizar"), this, l);
  btnVisualizarLog = botao(QStringLiteral("btnVisualizarLog"), QStringLiteral("Visualizar Log"), this, l);
  auto* shape1 = widgets::makeControl<QFrame>(QStringLiteral("Shape1"), this);
  shape1->setFrameShape(QFrame::VLine);
  shape1->setFrameShadow(QFrame::Plain);
  l->addWidget(shape1);
  btnFirst = botao(QStringLiteral("btnFirst"), QStringLiteral("Primeiro"), this, l);
  btnPrevius = botao(QStringLiteral("btnPrevius"), QStringLiteral("Anterior"), this, l);
  btnNext = botao(QStringLiteral("btnNext"), QStringLiteral("Próximo"), this, l);
  btnLast = botao(QStringLiteral("btnLast"), QStringLiteral("Último"), this, l);
  btnVisualizareSocial = botao(QStringLiteral("btnVisualizareSocial"), {}, this, l);
  btnVisualizarReinf = botao(QStringLiteral("btnVisualizarReinf"), {}, this, l);
  for (QToolButton* b : {btnVisualizareSocial, btnVisualizarReinf}) {
    b->setVisible(false);
    b->setEnabled(false);
  }
  l->addStretch();
  QStyle* st = style();
  const std::pair<QToolButton*, QStyle::StandardPixmap> icones[] = {
      {btnHelp, QStyle::SP_DialogHelpButton},
      {btnRefresh, QStyle::SP_BrowserReload},
      {btnVisualizarLog, QStyle::SP_FileDialogDetailedView},
      {btnFirst, QStyle::SP_MediaSkipBackward},
      {btnPrevius, QStyle::SP_MediaSeekBackward},
      {btnNext, QStyle::SP_MediaSeekForward},
      {btnLast, QStyle::SP_MediaSkipForward},
      {btnVisualizareSocial, QStyle::SP_FileDialogInfoView}};
  for (const auto& [b, icone] : icones) b->setIcon(st->standardIcon(icone));
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(0xF2, 0xF2, 0xF2));
  setPalette(p);

  connect(btnFirst, &QToolButton::clicked, this, [this] { btnFirstClick(); });
  connect(btnPrevius, &QToolButton::clicked, this, [this] { btnPreviusClick(); });
  connect(btnNext, &QToolButton::clicked, this, [this] { btnNextClick(); });
  connect(btnLast, &QToolButton::clicked, this, [this] { btnLastClick(); });
  connect(btnRefresh, &QToolButton::clicked, this, [this] { btnRefreshClick(); });
  connect(btnHelp, &QToolButton::clicked, this, [this] { helpKelpo(window()); });
  connect(btnVisualizarLog, &QToolButton::clicked, this, [this] {
    if (onVisualizarLog) onVisualizarLog();
  });
  connect(btnVisualizareSocial, &QToolButton::clicked, this, [this] {
    if (onVisualizareSocial) onVisualizareSocial();
  });
  connect(btnVisualizarReinf, &QToolButton::clicked, this, [this] {
    if (onVisualizarReinf) onVisualizarReinf();
  });
  setEnable();
}

void TFrameDbNavigator::setEnable() {
  bool primeiro = true, ultimo = true;
  btnRefresh->setEnabled(false);
  db::DataSet* ds = fDataSource ? fDataSource->DataSet() : nullptr;
  if (ds) {
    const int p = ds->RecNo();
    ultimo = p == ds->RecordCount() || ds->Eof();
    primeiro = p == 1 || ds->Bof();
    btnRefresh->setEnabled(true);
  }
  btnFirst->setEnabled(!primeiro);
  btnPrevius->setEnabled(!primeiro);
  btnNext->setEnabled(!ultimo);
  btnLast->setEnabled(!ultimo);
  btnVisualizarLog->setEnabled(bool(onVisualizarLog));
  int largura = kLargura;
  const bool esocial = bool(onVisualizareSocial) && esocialAtivo();
  btnVisualizareSocial->setVisible(esocial);
  if (esocial) btnVisualizareSocial->setEnabled(bool(onVisualizareSocial));
  btnVisualizarReinf->setVisible(false);
  if (esocial) largura += 20;
  setFixedWidth(largura);
  if (UpdateCaptionForm && esocial && btnVisualizareSocial->isEnabled()) UpdateCaptionSped();
}

void TFrameDbNavigator::setEnable(bool habilitar) {
  if (habilitar) {
    setEnable();
    return;
  }
  for (QToolButton* b : {btnRefresh, btnFirst, btnPrevius, btnLast, btnNext}) b->setEnabled(false);
  const bool esocial = bool(onVisualizareSocial) && esocialAtivo();
  btnVisualizareSocial->setVisible(esocial);
  if (esocial) btnVisualizareSocial->setEnabled(false);
  btnVisualizarReinf->setVisible(false);
  if (btnVisualizarLog->isVisible()) btnVisualizarLog->setEnabled(false);
}

void TFrameDbNavigator::callAfterBeforeProcedure(bool after) {
  const TChangeRecord& f = after ? AfterChange : BeforeChange;
  if (f) f();
}

void TFrameDbNavigator::navegar(int para) {
  Ampulheta a;
  callAfterBeforeProcedure(false);
  if (db::DataSet* ds = fDataSource ? fDataSource->DataSet() : nullptr; ds && ds->Active()) {
    switch (para) {
      case 0:
        ds->First();
        break;
      case 1:
        ds->Prior();
        break;
      case 2:
        ds->Next();
        break;
      default:
        ds->Last();
        break;
    }
  }
  setEnable();
  callAfterBeforeProcedure(true);
}

void TFrameDbNavigator::btnFirstClick() {
  navegar(0);
}
void TFrameDbNavigator::btnPreviusClick() {
  navegar(1);
}
void TFrameDbNavigator::btnNextClick() {
  navegar(2);
}
void TFrameDbNavigator::btnLastClick() {
  navegar(3);
}

void TFrameDbNavigator::btnRefreshClick() {
  Ampulheta a;
  callAfterBeforeProcedure(false);
  if (auto* q = dynamic_cast<db::Query*>(fDataSource ? fDataSource->DataSet() : nullptr); q && q->Active()) {
    q->DisableControls();
    const int registro = q->RecNo();
    try {
      q->Refresh();
    } catch (const std::exception& e) {
      widgets::MessageDlg(QStringLiteral("As informações não podem ser atualizadas\nDescrição: ") +
                              QString::fromUtf8(e.what()),
                          widgets::MsgDlgType::Error, widgets::mbOK, widgets::mrNone,
                          QStringLiteral("Atualização..."));
    }
    if (registro > 0 && registro <= q->RecordCount()) q->SetRecNo(registro);
    q->EnableControls();
  }
  callAfterBeforeProcedure(true);
}

void TFrameDbNavigator::UpdateCaptionSped() {
  db::DataSet* ds = fDataSource ? fDataSource->DataSet() : nullptr;
  QWidget* form = window();
  if (!ds || !parentWidget() || !form || form == this) return;
  if (fNomeFormAnt.trimmed().isEmpty()) fNomeFormAnt = form->windowTitle();
  QString status;
  if (const db::Field* f = ds->Active() ? ds->FindField(QStringLiteral("esocial_status")) : nullptr) {
    const auto s = core::ganchos().obter<TStatuseSocial>();
    status = QStringLiteral("[eSocial: %1] ")
                 .arg(s && s->GetDescricao ? s->GetDescricao(f->AsString()) : QString());
  }
  form->setWindowTitle(fNomeFormAnt + QStringLiteral(": ") + status);
}

}  // namespace kelpo::ui
