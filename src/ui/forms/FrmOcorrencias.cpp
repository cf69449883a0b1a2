#include "ui/forms/FrmOcorrencias.h"

#include "platform/widgets/Desktop.h"
#include "platform/widgets/ImageLists.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kelpo::ui {

namespace {

QIcon iconeDe(int indice) {
  return widgets::imagem(widgets::Imagens::imgIcones, indice);
}

QWidget* legenda(int indice, const QString& texto, QWidget* pai) {
  auto* w = new QWidget(pai);
  auto* l = new QHBoxLayout(w);
  l->setContentsMargins(0, 0, 8, 0);
  auto* img = new QLabel(w);
  img->setPixmap(iconeDe(indice).pixmap(16, 16));
  l->addWidget(img);
  l->addWidget(new QLabel(texto, w));
  return w;
}

}  // namespace

TFormOcorrencias::TFormOcorrencias(QWidget* parent) : TFormModelo(parent) {
  setObjectName(QStringLiteral("FormOcorrencias"));
  SetCaption(QStringLiteral("Ocorrências"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::WindowMaximizeButtonHint);
  setSizeGripEnabled(true);
  setMinimumSize(450, 300);
  ControleAcesso1->ControlaAcesso = false;

  auto* layout = new QVBoxLayout(client());
  lblOcorrencias =
      widgets::makeControl<QLabel>(QStringLiteral("lblOcorrencias"), client(), QStringLiteral("Ocorrências"));
  QFont f = lblOcorrencias->font();
  f.setBold(true);
  f.setPixelSize(16);
  lblOcorrencias->setFont(f);
  QPalette p = lblOcorrencias->palette();
  p.setColor(QPalette::WindowText, Qt::red);
  lblOcorrencias->setPalette(p);
  layout->addWidget(lblOcorrencias);
  lstOcorrencias = widgets::makeControl<QTableWidget>(QStringLiteral("lstOcorrencias"), client());
  lstOcorrencias->setColumnCount(2);
  lstOcorrencias->horizontalHeader()->hide();
  lstOcorrencias->verticalHeader()->hide();
  lstOcorrencias->setColumnWidth(0, 25);
  lstOcorrencias->setColumnWidth(1, 483);
  lstOcorrencias->setWordWrap(true);
  lstOcorrencias->setSelectionBehavior(QAbstractItemView::SelectRows);
  lstOcorrencias->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lstOcorrencias->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lstOcorrencias->setShowGrid(false);
  lstOcorrencias->verticalHeader()->setDefaultSectionSize(18);
  lstOcorrencias->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  layout->addWidget(lstOcorrencias, 1);
  auto* panel1 = widgets::makeControl<QWidget>(QStringLiteral("Panel1"), client());
  auto* lp = new QHBoxLayout(panel1);
  lp->setContentsMargins(0, 0, 0, 0);
  lp->addWidget(legenda(kIconeErro, QStringLiteral("Erro(s)"), panel1));
  lp->addWidget(legenda(kIconeCritica, QStringLiteral("Crítica(s)"), panel1));
  lp->addWidget(legenda(kIconeAdvertencia, QStringLiteral("Advertência(s)"), panel1));
  lp->addStretch();
  layout->addWidget(panel1);

  btnSalvar->setText(QStringLiteral("&Continuar"));
  ImageButton1 =
      widgets::makeControl<TImageButton>(QStringLiteral("ImageButton1"), Shape3,
                                         QStringLiteral("Co&piar ocorrências para área de transferência"));
  ImageButton1->setAutoDefault(false);
  barraEsquerda()->addWidget(ImageButton1);
  connect(ImageButton1, &TImageButton::acionado, this, [this] { widgets::SetClipboardText(textoCopia()); });
  resize(530, 360);
}

void TFormOcorrencias::adicionar(const core::TListaOcorrencias* lista, int icone) {
  if (!lista) return;
  auto linha = [this](int ic, const QString& texto) {
    const int row = lstOcorrencias->rowCount();
    lstOcorrencias->insertRow(row);
    auto* cIcone = new QTableWidgetItem;
    cIcone->setData(Qt::UserRole, ic);
    if (ic >= 0) cIcone->setIcon(iconeDe(ic));
    lstOcorrencias->setItem(row, 0, cIcone);
    lstOcorrencias->setItem(row, 1, new QTableWidgetItem(texto));
  };
  for (const core::TMensagemOcorrencia& m : *lista) {
    linha(icone, m.texto);
    for (const QString& d : m.detalhes) linha(-1, QStringLiteral("-  ") + d);
  }
}

void TFormOcorrencias::preencher(const core::TListaOcorrencias* erros,
                                 const core::TListaOcorrencias* advertencias,
                                 const core::TListaOcorrencias* criticas) {
  lstOcorrencias->setRowCount(0);
  adicionar(erros, kIconeErro);
  adicionar(criticas, kIconeCritica);
  adicionar(advertencias, kIconeAdvertencia);
}

int TFormOcorrencias::icone(int row) const {
  const QTableWidgetItem* i = lstOcorrencias->item(row, 0);
  return i ? i->data(Qt::UserRole).toInt() : -1;
}

QString TFormOcorrencias::textoCopia() const {
  QString texto;
  for (int r = 0; r < lstOcorrencias->rowCount(); ++r) {
    const QTableWidgetItem* i = lstOcorrencias->item(r, 1);
    texto += (i ? i->text() : QString()) + QChar(13);
  }
  return texto;
}

void TFormOcorrencias::btnSalvarClick() {
  TFormModelo::btnSalvarClick();
  SetModalResult(widgets::mrOk);
}

void TFormOcorrencias::resizeEvent(QResizeEvent* event) {
  TFormModelo::resizeEvent(event);
  lstOcorrencias->setColumnWidth(1, std::max(50, width() - 67));
}

bool Ocorrencias(const core::TListaOcorrencias* oErros, const core::TListaOcorrencias* oAdvertencias,
                 const core::TListaOcorrencias* oCriticas, const QString& Titulo, bool OnlyBtnClose) {
  if (!core::haOcorrencias(oErros, oAdvertencias, oCriticas)) return true;
  auto form = widgets::Form::create<TFormOcorrencias>(QApplication::activeWindow());
  if (oErros && !oErros->isEmpty()) {
    form->btnSalvar->hide();
  } else if (oErros && OnlyBtnClose) {
    form->btnCancelar->setText(QStringLiteral("&Fechar"));
    form->btnSalvar->hide();
  }
  form->preencher(oErros, oAdvertencias, oCriticas);
  if (!Titulo.isEmpty()) form->SetCaption(Titulo);
  return form->ShowModal() == widgets::mrOk;
}

}  // namespace kelpo::ui
