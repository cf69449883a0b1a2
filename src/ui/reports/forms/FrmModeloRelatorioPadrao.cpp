#include "ui/reports/forms/FrmModeloRelatorioPadrao.h"

#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataSource.h"
#include "ui/audit/uLog.h"
#include "ui/reports/reportModule.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace kelpo::ui::reports {

namespace {

// Edit-like controls are switched as a whole, children and all.
bool controleDeEdicao(QWidget* w) {
  return qobject_cast<QComboBox*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
         qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w);
}

QList<QWidget*> filhos(QWidget* w) {
  return w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

}  // namespace

TFormModeloRelatorioPadrao::TFormModeloRelatorioPadrao(QWidget* parent) : TFormModelo(parent) {
  ComboBoxEmissao = new QComboBox(this);
  ComboBoxEmissao->setObjectName(QStringLiteral("ComboBoxEmissao"));
  ComboBoxEmissao->setFixedWidth(259);
  BtnEditRelatorio = new QToolButton(this);
  BtnEditRelatorio->setObjectName(QStringLiteral("BtnEditRelatorio"));
  BtnEditRelatorio->setAutoRaise(true);
  BtnEditRelatorio->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  BtnEditRelatorio->setToolTip(QStringLiteral("Abrir o relatório selecionado para edição no formatador."));
  barraEsquerda()->addWidget(ComboBoxEmissao);
  barraEsquerda()->addWidget(BtnEditRelatorio);
  btnCancelar->setText(QStringLiteral("&Fechar"));
  connect(BtnEditRelatorio, &QToolButton::clicked, this, [this] { BtnEditRelatorioClick(); });
}

TFormModeloRelatorioPadrao::~TFormModeloRelatorioPadrao() {
  // Closing any report screen ends a designer mode left on.
  setReportDesigner(false);
}

void TFormModeloRelatorioPadrao::FormCreate() {
  TFormModelo::FormCreate();
  // Here rather than in the constructor: getClassName is the screen's own by now.
  redefinirComboEmissao({});
}

void TFormModeloRelatorioPadrao::FormShow() {
  TFormModelo::FormShow();
  setRelatorioClicado();
}

int TFormModeloRelatorioPadrao::getIdRelatorioEscolhido() const {
  return ComboBoxEmissao->currentIndex() < 0 ? 0 : ComboBoxEmissao->currentData().toInt();
}

QString TFormModeloRelatorioPadrao::getClassName() const {
  return nomeClasse();
}

void TFormModeloRelatorioPadrao::adicionarDetalhesLog(TLog& log) {
  log.addDetalhe(Caption(), {}, {});
  if (acessarRelatorioModoDesigner()) log.addDetalhe(QStringLiteral("Modo edição de relatório"), {}, {});
}

void TFormModeloRelatorioPadrao::redefinirComboEmissao(const QString& whereExtra) {
  itemsReport.clear();
  ComboBoxEmissao->clear();
  const QIcon sistema = style()->standardIcon(QStyle::SP_ComputerIcon);
  const QIcon usuario = style()->standardIcon(QStyle::SP_FileIcon);
  for (const TItemRelatorio& item : relatoriosDaTela(getClassName(), whereExtra)) {
    ComboBoxEmissao->addItem(item.sistema == u"1" ? sistema : usuario, item.nome, item.id);
    itemsReport << item.sistema;
  }
  setRelatorioClicado();
}

void TFormModeloRelatorioPadrao::setRelatorioClicado() {
  if (idRelatorioVisualizacao > 0)
    ComboBoxEmissao->setCurrentIndex(ComboBoxEmissao->findData(idRelatorioVisualizacao));
  if (ComboBoxEmissao->currentIndex() < 0 && ComboBoxEmissao->count() > 0)
    ComboBoxEmissao->setCurrentIndex(0);
}

void TFormModeloRelatorioPadrao::btnSalvarClick() {
  TFormModelo::btnSalvarClick();
  TLog log(QStringLiteral("Emissão de relatório"), objectName(), QStringLiteral("relatorios"),
           QString::number(getIdRelatorioEscolhido()));
  adicionarDetalhesLog(log);
  log.gravarOcorrencias(nullptr);  // a failed entry never stops the print
}

void TFormModeloRelatorioPadrao::BtnEditRelatorioClick() {
  if (acessarRelatorioModoDesigner()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  setReportDesigner(true);
  try {
    btnSalvarClick();
  } catch (...) {
    setReportDesigner(false);
    QApplication::restoreOverrideCursor();
    throw;
  }
  setReportDesigner(false);
  QApplication::restoreOverrideCursor();
  // The designer may have saved a new template for the screen.
  redefinirComboEmissao({});
}

bool TFormModeloRelatorioPadrao::ignorado(QWidget* w) const {
  return w == btnCancelar || w == btnSalvar || qobject_cast<QLabel*>(w) ||
         unControledItems.contains(w->objectName());
}

void TFormModeloRelatorioPadrao::disableItems(QWidget* control) {
  QWidget* container = control ? control : this;
  if (container == this) controledItems.clear();
  for (QWidget* w : filhos(container)) {
    if (ignorado(w)) continue;
    if (auto* grade = qobject_cast<widgets::DBGrid*>(w)) {
      if (!grade->ReadOnly()) {
        grade->SetReadOnly(true);
        controledItems.emplace_back(w);
      }
    } else if (controleDeEdicao(w)) {
      if (w->isEnabled()) {
        w->setEnabled(false);
        controledItems.emplace_back(w);
      }
    } else if (!filhos(w).isEmpty()) {
      disableItems(w);
    } else if (w->isEnabled()) {
      w->setEnabled(false);
      controledItems.emplace_back(w);
    }
  }
}

void TFormModeloRelatorioPadrao::restaurar(QWidget* w) {
  if (auto* grade = qobject_cast<widgets::DBGrid*>(w))
    grade->SetReadOnly(false);
  else
    w->setEnabled(true);
}

void TFormModeloRelatorioPadrao::enableItems(QWidget* control) {
  if (!control) {
    for (const QPointer<QWidget>& w : controledItems)
      if (w) restaurar(w);
    return;
  }
  for (QWidget* w : filhos(control)) {
    if (!filhos(w).isEmpty() && !controleDeEdicao(w) && !qobject_cast<widgets::DBGrid*>(w)) {
      enableItems(w);
      continue;
    }
    for (const QPointer<QWidget>& c : controledItems)
      if (c == w) restaurar(w);
  }
}

TFormModeloRelatorio::TFormModeloRelatorio(QWidget* parent) : TFormModeloRelatorioPadrao(parent) {
  auto* linha = new QHBoxLayout(client());
  Image1 = new QLabel(client());
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setAlignment(Qt::AlignCenter);
  GroupBox1 = new QGroupBox(QStringLiteral("Opções de filtragem"), client());
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setStyleSheet(
      QStringLiteral("QGroupBox { font-family: Verdana; font-weight: bold; color: navy; }"));
  linha->addSpacing(9);
  linha->addWidget(Image1, 0, Qt::AlignVCenter);
  linha->addWidget(GroupBox1, 1);
  btnSalvar->setText(QStringLiteral("&Visualizar"));
  resize(595, 372);
}

}  // namespace kelpo::ui::reports
