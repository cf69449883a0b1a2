#include "core/util/forms/EstadoJanela.h"

#include "core/util/Variavel.h"
#include "platform/rtl/StrConvert.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace kelpo::core {

namespace {

const QString kEstado = QStringLiteral("windowState");
const QString kTopo = QStringLiteral("windowTop");
const QString kEsquerda = QStringLiteral("windowLeft");
const QString kLargura = QStringLiteral("windowWidth");
const QString kAltura = QStringLiteral("windowHeight");

// Qt's "no constraint" is a huge maximum; an unconstrained window has none.
int restricao(int maximo) {
  return maximo >= QWIDGETSIZE_MAX ? 0 : maximo;
}

}  // namespace

void salvarEstadoJanela(QWidget* form, TVariavelRotina& store) {
  if (form->isMinimized()) return;
  if (form->isMaximized()) {
    store.Salvar(kEstado, QStringLiteral("wsMaximized"));
    return;
  }
  store.Salvar(kEstado, QStringLiteral("wsNormal"));
  store.Salvar(kTopo, QString::number(form->y()));
  store.Salvar(kEsquerda, QString::number(form->x()));
  store.Salvar(kLargura, QString::number(form->width()));
  store.Salvar(kAltura, QString::number(form->height()));
}

void carregarEstadoJanela(QWidget* form, TVariavelRotina& store) {
  const QString estado = store.Ler(kEstado);
  if (estado.isEmpty() || estado == QLatin1String("wsMaximized")) {
    form->setWindowState(form->windowState() | Qt::WindowMaximized);
    return;
  }
  const QScreen* tela = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
  const QSize area = tela ? tela->size() : QSize();
  const int topo = rtl::StrToIntDef(store.Ler(kTopo), -1);
  const int esquerda = rtl::StrToIntDef(store.Ler(kEsquerda), -1);
  const int largura = rtl::StrToIntDef(store.Ler(kLargura), -1);
  const int altura = rtl::StrToIntDef(store.Ler(kAltura), -1);
  QPoint posicao = form->pos();
  if (topo >= 0 && topo < area.height() - 10) posicao.setY(topo);
  if (esquerda >= 0 && esquerda < area.width() - 10) posicao.setX(esquerda);
  form->move(posicao);
  QSize tamanho = form->size();
  // A missing number reads as -1 and applies nowhere.
  if (largura >= 0 && largura >= restricao(form->maximumWidth())) tamanho.setWidth(largura);
  if (altura >= 0 && altura >= restricao(form->maximumHeight())) tamanho.setHeight(altura);
  form->resize(tamanho);
}

}  // namespace kelpo::core
