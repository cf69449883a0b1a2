#include "ui/update/forms/FrmAtualizarEstruturas.h"

#include "core/base/Contexto.h"
#include "core/base/Ganchos.h"
#include "core/base/VersionKelpo.h"
#include "core/db/Connection.h"
#include "core/dictionary/DicionarioPublicado.h"
#include "core/sync/TDBPostgresAnalyser.h"
#include "core/update/ExecucaoAtualizacao.h"
#include "platform/widgets/FormRegistry.h"
#include "ui/reports/StructFolderReport.h"
#include "ui/update/forms/FrmSenhaMestre.h"

#include <QFormLayout>
#include <QLabel>

namespace kelpo::ui::update {

namespace {

const QString kPonto = QStringLiteral("checar_estrutura_banco_dados");

void colorir(QLabel* label, Qt::GlobalColor cor) {
  label->setStyleSheet(QStringLiteral("color: %1").arg(QColor(cor).name()));
}

}  // namespace

TFormAtualizaEstruturas::TFormAtualizaEstruturas(bool atualizaReports, bool atualizaOnShow, QWidget* parent)
    : TFormModelo(parent), atualizaReports_(atualizaReports), atualizaOnShow_(atualizaOnShow) {
  setWindowTitle(QStringLiteral("Estrutura do banco de dados"));
  auto* layout = new QFormLayout(client());
  lblVelhaVersao = new QLabel(client());
  lblVelhaVersao->setObjectName(QStringLiteral("lblVelhaVersao"));
  lblNovaVersao = new QLabel(client());
  lblNovaVersao->setObjectName(QStringLiteral("lblNovaVersao"));
  layout->addRow(QStringLiteral("Versão atual do banco de dados"), lblVelhaVersao);
  layout->addRow(QStringLiteral("Versão requerida pelo aplicativo"), lblNovaVersao);
  btnSalvar->setText(QStringLiteral("&Atualizar"));
  btnCancelar->setText(QStringLiteral("&Fechar"));
}

void TFormAtualizaEstruturas::antesDefinirAcessos() {
  ControleAcesso1->PontoPrincipal = kPonto;
  ControleAcesso1->addPontoAcesso(
      {.PontoAcesso = kPonto, .Componente = btnSalvar, .Operacao = QStringLiteral("atualizar")});
}

void TFormAtualizaEstruturas::FormCreate() {
  TFormModelo::FormCreate();
  setCaptions();
}

void TFormAtualizaEstruturas::FormShow() {
  TFormModelo::FormShow();
  // The automatic start needs the same right as the button.
  if (atualizaOnShow_ && ControleAcesso1->temAcesso(btnSalvar)) btnSalvarClick();
}

void TFormAtualizaEstruturas::setCaptions() {
  const QString programa = core::versionkelpo::TVersion().getVersaoAplicacao();
  const QString banco = core::versaoExibidaBanco(*core::oConexao->getConnection());
  lblNovaVersao->setText(programa);
  lblVelhaVersao->setText(banco);
  // Compared as versions: "17.10.0" is above "17.9.0".
  const core::TRecVersao b = core::versaoNumerica(banco);
  const core::TRecVersao p = core::versaoNumerica(programa);
  if (core::versaoMenorQue(b, p)) {
    colorir(lblVelhaVersao, Qt::red);
  } else if (core::versaoMenorQue(p, b)) {
    colorir(lblNovaVersao, Qt::red);
  } else {
    colorir(lblVelhaVersao, Qt::blue);
    colorir(lblNovaVersao, Qt::blue);
  }
}

bool TFormAtualizaEstruturas::conexoesAtivasValidadas() {
  const auto sessoes = core::ganchos().obter<TSessoesAtivasValidadas>();
  return !sessoes || !sessoes->validar || sessoes->validar();
}

void TFormAtualizaEstruturas::btnSalvarClick() {
  core::IInteracao* interacao = core::contextoAtual().interacao;
  if (!conexoesAtivasValidadas()) return;
  bool segue = true;
  if (lblVelhaVersao->text() != QString::fromUtf8(core::kModulosAtivados)) {
    switch (core::verificarDowngrade(core::versaoNumerica(lblVelhaVersao->text()),
                                     core::versaoNumerica(lblNovaVersao->text()))) {
      case core::TDowngrade::senhaMestre:
        segue = getSenhaMestre();
        break;
      case core::TDowngrade::confirmar:
        segue = interacao &&
                interacao->pergunta(QStringLiteral("A versão do aplicativo está inferior a versão do "
                                                   "banco.\nConfirma o downgrade da versão do banco?"),
                                    QStringLiteral("Atualização do banco"),
                                    core::TResposta::Nao) == core::TResposta::Sim;
        break;
      case core::TDowngrade::nenhum:
        break;
    }
  }
  if (segue) {
    db::Connection& c = *core::oConexao->getConnection();
    core::TDBPostgresAnalyser analisador(c, core::dicionarioPublicado().get());
    const core::TResultadoAtualizacao r =
        core::executarAtualizacao(*core::oConexao, analisador, {.pastaLogs = analisador.pastaLogs()});
    QStringList linhas;
    if (r.erroSincronizador) linhas << r.mensagemErro;
    linhas << r.falhas << r.ocorrencias;
    if (interacao) interacao->ocorrencias(QStringLiteral("Estrutura do banco de dados"), linhas);
    // The system reports: checked once if the program has no catalogue yet,
    // and brought up to date when the login's version check opened the screen.
    if (!reports::structReport) {
      reports::structReport = std::make_unique<reports::TStructFolderReport>();
      reports::structReport->checkFoldersReports(false);
    }
    if (atualizaReports_) reports::structReport->checkFoldersReports(true);
    setCaptions();
  }
  btnCancelar->setFocus();
}

void registrarFormAtualizaEstruturas() {
  // The menus open it by name, without the report update.
  widgets::RegisterFormClass(QStringLiteral("TFormAtualizaEstruturas"), [](QWidget* owner) {
    return std::unique_ptr<widgets::Form>(
        widgets::Form::create<TFormAtualizaEstruturas>(false, false, owner));
  });
}

}  // namespace kelpo::ui::update
