#include "core/util/forms/ControlesTela.h"

#include "core/util/Item.h"
#include "core/util/uVariaveisAmbiente.h"
#include "platform/db/DataSet.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/widgets/Desktop.h"
#include "platform/widgets/WindowMessage.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace kelpo::core {

namespace {

constexpr int kFolgaLista = 8;

void colorir(const QList<QLabel*>& labels, bool vermelho) {
  for (QLabel* label : labels) {
    if (!label) continue;
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, vermelho ? QColor(Qt::red) : QColor(Qt::black));
    label->setPalette(p);
  }
}

QStyle::StandardPixmap pixmapDoIcone(int icone) {
  switch (icone) {
    case 1:
      return QStyle::SP_MessageBoxInformation;
    case 2:
      return QStyle::SP_MessageBoxWarning;
    default:
      return QStyle::SP_MessageBoxCritical;
  }
}

}  // namespace

TBalaoDica::TBalaoDica(QWidget* janela, const QString& titulo, const QString& texto, int tempoExibicao,
                       int icone)
    : QFrame(janela, Qt::ToolTip | Qt::WindowStaysOnTopHint),
      janela_(janela),
      titulo_(titulo.left(511)),
      texto_(texto),
      tempo_(std::clamp(tempoExibicao, 0, 32767)),
      icone_(icone >= 0 && icone <= 3 ? icone : 0) {
  setObjectName(QStringLiteral("balaoDica"));
  setFrameShape(QFrame::Box);
  auto* layout = new QVBoxLayout(this);
  auto* cabecalho = new QHBoxLayout;
  if (icone_ != 0) {
    auto* imagem = new QLabel(this);
    imagem->setObjectName(QStringLiteral("imgIcone"));
    imagem->setPixmap(style()->standardIcon(pixmapDoIcone(icone_)).pixmap(16, 16));
    cabecalho->addWidget(imagem);
  }
  auto* lblTitulo = new QLabel(titulo_, this);
  QFont negrito = lblTitulo->font();
  negrito.setBold(true);
  lblTitulo->setFont(negrito);
  cabecalho->addWidget(lblTitulo, 1);
  layout->addLayout(cabecalho);
  layout->addWidget(new QLabel(texto_, this));
  janela_->installEventFilter(this);
}

void TBalaoDica::mostrar() {
  move(janela_->mapToGlobal(QPoint(0, janela_->height())));
  adjustSize();
  show();
  if (tempo_ > 0) QTimer::singleShot(tempo_, this, &QWidget::hide);
}

bool TBalaoDica::eventFilter(QObject* watched, QEvent* event) {
  if (watched == janela_) {
    if (event->type() == QEvent::Enter) mostrar();
    if (event->type() == QEvent::Leave) hide();
  }
  return QFrame::eventFilter(watched, event);
}

TBalaoDica* setBaloonHint(QWidget* janela, const QString& Title, const QString& Text, int tempoExibicao,
                          int IconType) {
  if (!janela) return nullptr;
  return new TBalaoDica(janela, Title, Text, tempoExibicao, IconType);
}

int getTextWidth(const QString& texto) {
  return QFontMetrics(QApplication::font()).horizontalAdvance(texto);
}

QString subStrWidth(const QString& texto, int width, const QString& textoFinal) {
  if (getTextWidth(texto) <= width) return texto;
  QString r = texto + textoFinal;
  while (!r.isEmpty() && getTextWidth(r) > width) r.chop(1);
  return r;
}

bool ControleObrigatorio(QComboBox* combo, const rtl::TStringList& itens, const QList<QLabel*>& labels,
                         bool forcar) {
  const bool escolhido = combo && !getCodigo(combo->currentIndex(), &itens).trimmed().isEmpty();
  colorir(labels, escolhido || forcar);
  return escolhido;
}

bool ControleObrigatorio(QLineEdit* edit, const QList<QLabel*>& labels) {
  const bool preenchido = edit && !edit->text().trimmed().isEmpty();
  colorir(labels, preenchido);
  return preenchido;
}

void SetCurrencyField(db::DataSet& dataSet, const QStringList& campos, bool moeda) {
  for (const QString& nome : campos) {
    db::Field* f = dataSet.FindField(nome);
    if (!f || f->DataType() != rtl::Variant::Type::Float) continue;
    if (moeda)
      f->OnGetText = [](const db::Field& campo) {
        return campo.IsNull() ? QString() : rtl::FormatFloat(u"R$ #,##0.00", campo.AsFloat());
      };
    else
      f->OnGetText = nullptr;
  }
}

void SetDateTimePickerEnabled(QDateTimeEdit* picker, bool enabled) {
  if (!picker) return;
  picker->setEnabled(enabled);
  QPalette p = picker->palette();
  if (enabled) {
    // Dates carry no minutes, so every m of the format is a month.
    picker->setDisplayFormat(QString(formatSettingsOriginais().ShortDateFormat).replace(u'm', u'M'));
    p = QPalette();
  } else {
    p.setColor(QPalette::Disabled, QPalette::Text, Qt::transparent);
  }
  picker->setPalette(p);
}

void cmbAjustarTamanho(QComboBox* combo) {
  if (!combo) return;
  const QFontMetrics fm(combo->view()->font());
  int largura = 0;
  for (int i = 0; i < combo->count(); ++i)
    largura = std::max(largura, fm.horizontalAdvance(combo->itemText(i)));
  largura += kFolgaLista;
  if (combo->width() >= largura) return;
  if (combo->maxVisibleItems() < combo->count())
    largura += combo->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  if (combo->view()->minimumWidth() < largura) combo->view()->setMinimumWidth(largura);
}

void ativacao(QWidget* form, QWidget* controle, bool opcao) {
  if (!form || !controle) return;
  for (QWidget* w : form->findChildren<QWidget*>())
    if (w->parentWidget() == controle) w->setEnabled(opcao);
}

void BoldTreeNode(QTreeWidgetItem* node, bool bold) {
  if (!node) return;
  QFont f = node->font(0);
  f.setBold(bold);
  node->setFont(0, f);
}

void liberaTreeView(QTreeWidget* tree) {
  if (!tree) return;
  QList<QTreeWidgetItem*> pendentes;
  for (int i = 0; i < tree->topLevelItemCount(); ++i) pendentes << tree->topLevelItem(i);
  while (!pendentes.isEmpty()) {
    QTreeWidgetItem* item = pendentes.takeFirst();
    item->setData(0, Qt::UserRole, QVariant());
    for (int i = 0; i < item->childCount(); ++i) pendentes << item->child(i);
  }
}

QString SelecionarDiretorio(const QString& diretorioDefault) {
  // Never the program's own folder: the last one used, else home.
  const QString inicio = diretorioDefault.isEmpty() ? widgets::LastFolder() : diretorioDefault;
  return widgets::SelectDirectory(QStringLiteral("Selecione o diretório"), inicio);
}

bool NotificarModulo(int notificacao) {
  QWidget* ativa = QApplication::activeWindow();
  if (!ativa) return false;
  return widgets::PostToNearest(ativa, kClasseJanelaModulo, notificacao);
}

}  // namespace kelpo::core
