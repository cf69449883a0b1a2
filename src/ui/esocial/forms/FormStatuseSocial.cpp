#include "ui/esocial/forms/FormStatuseSocial.h"

#include "platform/widgets/ImageLists.h"
#include "ui/esocial/uStatusESocial.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kelpo::ui::esocial {

namespace {

// The colour of a record queued for exclusion in the lists.
const QColor kCorExclusao(0xFF, 0xC8, 0xC8);

// The status table's detail on one line, with "Sped" for "eSocial".
QString explicacaoDoIcone(int icone) {
  QString t = TStatuseSocial::detalheTabela(icone);
  t.replace(QLatin1Char('\r'), QLatin1Char(' '));
  t.replace(QStringLiteral("eSocial"), QStringLiteral("Sped"));
  return t;
}

QWidget* linha(const TFormStatuseSocial::TEntrada& e, QWidget* pai) {
  auto* w = new QWidget(pai);
  auto* h = new QHBoxLayout(w);
  h->setContentsMargins(4, 2, 4, 2);
  auto* imagem = new QLabel(w);
  imagem->setFixedSize(16, 16);
  if (e.imagem >= 0) {
    imagem->setPixmap(widgets::imagem(widgets::Imagens::imgESocial, e.imagem).pixmap(16, 16));
  } else {
    imagem->setAutoFillBackground(true);
    imagem->setStyleSheet(
        QStringLiteral("background-color: %1; border: 1px solid gray").arg(kCorExclusao.name()));
  }
  h->addWidget(imagem, 0, Qt::AlignTop);
  auto* textos = new QVBoxLayout;
  auto* titulo = new QLabel(e.titulo, w);
  QFont f = titulo->font();
  f.setBold(true);
  titulo->setFont(f);
  auto* explicacao = new QLabel(e.explicacao, w);
  explicacao->setWordWrap(true);
  textos->addWidget(titulo);
  textos->addWidget(explicacao);
  h->addLayout(textos, 1);
  return w;
}

}  // namespace

std::vector<TFormStatuseSocial::TEntrada> TFormStatuseSocial::entradas() {
  const QString diferenca = QStringLiteral(
      "Indica que a informação enviada foi aceita pelo Sped. Existe um número, hash e data e hora de recibo. "
      "Contudo, o eSocial retornou uma diferença entre o valor da contribuição do segurado, devido à "
      "Previdência Social e o valor efetivamente descontado do segurado.");
  auto doIcone = [](int icone, const char* titulo) {
    return TEntrada{icone, QString::fromUtf8(titulo), explicacaoDoIcone(icone)};
  };
  return {
      {icoAmbienteInativo, QStringLiteral("Informativo de ambiente inativo"),
       QStringLiteral("Não é um status. Apenas indica que o ambiente não possui versão Sped ativa. Nada "
                      "acontecerá com os dados.")},
      doIcone(icoIgnorado, "Ignorados pelo Kelpo"),
      doIcone(icoNaoValidado, "Não validado pelo Kelpo"),
      doIcone(icoValidado, "Validado pelo Kelpo"),
      doIcone(icoProtocolado, "Protocolado Sped"),
      doIcone(icoRejeitado, "Rejeitado Sped"),
      doIcone(icoAguardando, "Aguardando processamento Sped"),
      doIcone(icoProcessado, "Processado Sped com sucesso "),
      doIcone(icoExcluido, "Excluído Sped"),
      doIcone(icoProcessadoAdvertencias, "Processado Sped com advertências"),
      {icoProcessadoDiferenca,
       QStringLiteral("Processado Sped com sucesso (Contribuição do Segurado com diferença)"), diferenca},
      {icoProcessadoAdvertenciasDiferenca,
       QStringLiteral("Processado Sped com advertências (Contribuição do Segurado com diferença)"),
       diferenca},
      doIcone(icoProcessadoErros, "Processado Sped com erros"),
      doIcone(icoErroServidor, "ERRO servidor Sped"),
      {-1, QStringLiteral("Registro na fila para exclusão do Sped"),
       QStringLiteral(
           "Marcação visual da exclusão do registro no Sped. Entrará na fila para envio e posterior "
           "remoção.")},
  };
}

TFormStatuseSocial::TFormStatuseSocial(QWidget* parent) : widgets::Form(parent) {
  setObjectName(QStringLiteral("FormStatuseSocial"));
  SetCaption(QStringLiteral("Indicadores Sped eSocial"));
  setFixedSize(707, 500);
  auto* v = new QVBoxLayout(this);
  auto* cabecalho = new QLabel(QStringLiteral("Coletânea de indicadores dos status eSocial"), this);
  QFont f = cabecalho->font();
  f.setBold(true);
  f.setPointSizeF(f.pointSizeF() * 1.2);
  cabecalho->setFont(f);
  v->addWidget(cabecalho);

  scbIndicadores = widgets::makeControl<QScrollArea>(QStringLiteral("scbIndicadores"), this);
  scbIndicadores->setWidgetResizable(true);
  auto* lista = new QWidget(scbIndicadores);
  auto* l = new QVBoxLayout(lista);
  for (const TEntrada& e : entradas()) l->addWidget(linha(e, lista));
  l->addStretch();
  scbIndicadores->setWidget(lista);
  v->addWidget(scbIndicadores, 1);

  auto* rodape = new QHBoxLayout;
  rodape->addStretch();
  btnFechar = widgets::makeControl<QPushButton>(QStringLiteral("btnFechar"), this, QStringLiteral("&Fechar"));
  connect(btnFechar, &QPushButton::clicked, this, [this] { SetModalResult(widgets::mrClose); });
  rodape->addWidget(btnFechar);
  v->addLayout(rodape);
  SetCancelButton(btnFechar);
}

void ShowLegenda() {
  auto form = widgets::Form::create<TFormStatuseSocial>();
  form->ShowModal();
}

}  // namespace kelpo::ui::esocial
