#include "ui/reports/forms/FrmRBArchiver.h"

#include "core/base/Contexto.h"
#include "core/base/Ocorrencias.h"
#include "platform/rtl/Exception.h"
#include "ui/reports/ArquivoRelatorio.h"
#include "ui/reports/forms/PreviewRelatorio.h"

#include <QButtonGroup>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kelpo::ui::reports {

namespace {
const char* const kItensRestricao[] = {"Disponível apenas para mim",
                                       "Disponível para mim e usuários do meu grupo (%s)",
                                       "Disponível para todos os usuários"};
}

TFormRBArchiver::TFormRBArchiver(QWidget* owner) : TFormModelo(owner) {
  setObjectName(QStringLiteral("FormRBArchiver"));
  SetCaption(QStringLiteral("Arquivar relatório"));
  ControleAcesso1->ControlaAcesso = false;
  auto* l = new QVBoxLayout(client());
  auto* quadro = new QGroupBox(client());
  auto* q = new QVBoxLayout(quadro);
  lblNome = new QLabel(QStringLiteral("Nome para arquivamento"), quadro);
  lblNome->setStyleSheet(QStringLiteral("color: red"));
  txtNome = new QLineEdit(quadro);
  txtNome->setObjectName(QStringLiteral("txtNome"));
  txtNome->setMaxLength(100);
  rdgRestricao = new QGroupBox(QStringLiteral("Restrição"), quadro);
  rdgRestricao->setObjectName(QStringLiteral("rdgRestricao"));
  restricoes = new QButtonGroup(this);
  auto* r = new QVBoxLayout(rdgRestricao);
  for (int i = 0; i < 3; ++i) {
    auto* opcao = new QRadioButton(QString::fromUtf8(kItensRestricao[i]), rdgRestricao);
    restricoes->addButton(opcao, i);
    r->addWidget(opcao);
  }
  q->addWidget(lblNome);
  q->addWidget(txtNome);
  q->addWidget(rdgRestricao);
  l->addWidget(quadro);
}

void TFormRBArchiver::FormCreate() {
  TFormModelo::FormCreate();
  load();
}

void TFormRBArchiver::load() {
  const core::IUsuarioLogado* usuario = core::contextoAtual().usuario;
  if (!usuario) throw rtl::Exception(QStringLiteral("Usuário não logado. Impossível salvar relatório."));
  QAbstractButton* grupo = restricoes->button(1);
  grupo->setText(grupo->text().replace(QStringLiteral("%s"), nomeGrupoUsuario(usuario->idGrupo())));
  restricoes->button(0)->setChecked(true);
  preview_ = qobject_cast<TPreviewRelatorio*>(parent());
  if (!preview_ || preview_->idRelatorio() <= 0)
    throw rtl::Exception(QStringLiteral("Não foi possível capturar o id do relatório emitido."));
  idRelatorio_ = preview_->idRelatorio();
  txtNome->setText(nomeArquivamentoProposto(preview_->titulo(), QDate::currentDate()));
}

bool TFormRBArchiver::validar() {
  core::TListaOcorrencias erros, advertencias;
  const QString nome = txtNome->text().trimmed();
  if (nome.isEmpty())
    erros.append({lblNome->text() + QStringLiteral(" não informado"), {}});
  else if (existeArquivoComNome(idRelatorio_, nome, idRegistro))
    advertencias.append({QStringLiteral("Já existe um relatório arquivado com o nome informado. Isso poderá "
                                        "dificultar a identificação do relatório."),
                         {}});
  return core::mostrarOcorrencias(&erros, &advertencias, nullptr);
}

void TFormRBArchiver::salvar() {
  btnSalvar->setEnabled(false);
  struct Reabilitar {
    QWidget* botao;
    ~Reabilitar() { botao->setEnabled(true); }
  } reabilitar{btnSalvar};
  const core::IUsuarioLogado* usuario = core::contextoAtual().usuario;
  core::IInteracao* interacao = core::contextoAtual().interacao;
  if (interacao) interacao->progresso(QStringLiteral("Arquivando relatório"), 0, 0);
  idRegistro = arquivarExecucao(idRelatorio_, usuario ? usuario->id() : 0, txtNome->text().trimmed(),
                                RESTRICOES_ARQUIVO().at(restricoes->checkedId()), preview_->document());
}

void TFormRBArchiver::btnSalvarClick() {
  if (!validar()) return;
  salvar();
  SetModalResult(widgets::mrOk);
}

}  // namespace kelpo::ui::reports
