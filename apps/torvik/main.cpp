// Torvik, the desktop program of the HR, payroll and safety staff.
#include "core/base/Contexto.h"
#include "core/base/Ganchos.h"
#include "core/base/uExceptions.h"
#include "core/db/Connection.h"
#include "core/sync/InicioBanco.h"
#include "core/sync/forms/ProgressoAnaliseJanela.h"
#include "core/update/AtualizacaoBancoNovo.h"
#include "core/util/uCompetenciaModulo.h"
#include "core/util/uInicializacao.h"
#include "formula/language/GanchosFormula.h"
#include "platform/app/StartupConfig.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/ProgressDialog.h"
#include "platform/widgets/WindowMessage.h"
#include "ui/access/forms/CatalogoAcessoGeral.h"
#include "ui/audit/forms/FrmVisualizacaoOcorrencias.h"
#include "ui/customfields/forms/FrmCampoAdicional.h"
#include "ui/email/uThreadEmail.h"
#include "ui/esocial/FuncoesESocialEnvio.h"
#include "ui/esocial/forms/StatusESocialNavegador.h"
#include "ui/forms/FrmOcorrencias.h"
#include "ui/lists/RegistroListas.h"
#include "ui/reports/forms/PreviewRelatorio.h"
#include "ui/shell/forms/FrmBancoDados.h"
#include "ui/shell/forms/FrmModeloModulo.h"
#include "ui/shell/forms/FrmTorvik.h"
#include "ui/update/forms/FrmAtualizarEstruturas.h"
#include "ui/validation/uControlesDepartamentoValidacao.h"
#include "version.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>

using namespace kelpo;

namespace {

// Opens the configured database; an empty schema is built on the way, in
// the progress window.
QString abrirBanco(core::TConnection& conexao, core::IProgressoAnalise& progresso) {
  try {
    core::TOpcoesInicio opcoes;
    opcoes.variante = core::TVarianteEstrutura::Torvik;
    opcoes.pastaLogs = app::dataFolder();
    opcoes.progresso = &progresso;
    ui::registrarListas();
    ui::registrarControlesDepartamentoPadrao();
    // A new database also gets the structure update's default data.
    core::registrarAtualizacaoPrimeiroInicio();
    const core::TResultadoInicio inicio = core::iniciarBanco(conexao, opcoes);
    QString status =
        QStringLiteral("Conectado: %1 (esquema %2)").arg(conexao.basedados(), conexao.getSchema());
    if (inicio.erro) return status + QStringLiteral(" - falha na estrutura: ") + inicio.mensagemErro;
    if (inicio.primeiroInicio) status += QStringLiteral(" - estrutura criada");
    try {
      core::checarTipoBanco(*conexao.getConnection());
    } catch (const std::exception&) {
      // unreadable settings leave the database undefined: no mail leaves it
    }
    return status;
  } catch (const std::exception& e) {
    return QStringLiteral("Falha ao conectar: %1").arg(core::exceptionMessage(e));
  }
}

}  // namespace

int main(int argc, char** argv) {
  widgets::prepareGuiEnvironment();
  QApplication application(argc, argv);
  widgets::initApplication(QStringLiteral("Torvik"));
  if (QApplication::arguments().contains(QStringLiteral("--version"))) {
    std::printf("Torvik %s\n", version::kText);
    return 0;
  }

  core::TConnection conexao;
  QString status;
  {
    widgets::ProgressDialog janela;
    janela.SetWorker([&](widgets::ProgressDialog& d) {
      core::TProgressoAnaliseJanela progresso(d);
      status = abrirBanco(conexao, progresso);
    });
    janela.ShowModal();
  }
  formula::instalarGanchosFormula();
  ui::TInteracaoFormularios interacao;
  core::TContexto contexto;
  contexto.interacao = &interacao;  // the default connection: the one the login chose
  const core::TContextoScope escopo(contexto);

  ui::instalarClassificacaoBanco();
  ui::instalarCatalogoAcessoGeral();
  ui::instalarVisualizadorLog();
  ui::instalarEditorCampoAdicional();
  ui::reports::instalarApresentadorRelatorio();
  ui::esocial::instalarStatuseSocial();
  ui::esocial::instalarEnvioRegistroTabelaAtualizacao();
  ui::update::registrarFormAtualizaEstruturas();
  ui::shell::registrarFormulariosBancoDados();
  ui::shell::registrarJanelasModulos();
  std::printf("Torvik %s: %s\n", version::kText, qPrintable(status));
  std::fflush(stdout);
  ui::shell::TFormTorvik principal;
  // Competence changes reach the active window or the main one.
  core::ganchos().instalar(
      core::TAvisoCompetencia{.enviar = [&principal](int mensagem, core::TDestinoAviso destino) {
        QWidget* alvo = destino == core::TDestinoAviso::FormAtivo ? QApplication::activeWindow() : nullptr;
        widgets::PostWindowMessage(alvo ? alvo : &principal, mensagem);
      }});
  principal.show();
  // The login runs once the window is up; without a user the program ends.
  QTimer::singleShot(0, &principal, [&principal] {
    principal.alertarVersaoBetaRC();
    if (!principal.login(false)) QApplication::exit(0);
  });
  return application.exec();
}
