// Ulmec, the web-API server of the employee portal and partners.
#include "core/base/Contexto.h"
#include "core/base/uExceptions.h"
#include "core/db/Connection.h"
#include "core/sync/InicioBanco.h"
#include "core/util/uInicializacao.h"
#include "formula/language/GanchosFormula.h"
#include "ui/email/uThreadEmail.h"
#include "ui/lists/RegistroListas.h"
#include "version.h"

#include <QGuiApplication>
#include <cstdio>

using namespace kelpo;

int main(int argc, char** argv) {
  // Reports render to PDF without a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  QGuiApplication::setApplicationName(QStringLiteral("Ulmec"));
  std::printf("Ulmec %s\n", version::kText);
  if (QGuiApplication::arguments().contains(QStringLiteral("--version"))) return 0;

  core::TConnection conexao;
  try {
    core::TOpcoesInicio opcoes;
    opcoes.variante = core::TVarianteEstrutura::Ulmec;
    ui::registrarListas();
    core::iniciarBanco(conexao, opcoes);
    ui::instalarClassificacaoBanco();
    try {
      core::checarTipoBanco(*conexao.getConnection());
    } catch (const std::exception&) {
      // unreadable settings leave the database undefined: no mail leaves it
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Ulmec: %s\n", qPrintable(core::exceptionMessage(e)));
    return 1;
  }
  formula::instalarGanchosFormula();
  core::TInteracaoSemTela interacao;  // no window: questions take their default
  core::TContexto contexto;
  contexto.conexao = conexao.getConnection();
  contexto.interacao = &interacao;
  const core::TContextoScope escopo(contexto);
  std::printf("Ulmec: database %s, schema %s reachable\n", qPrintable(conexao.basedados()),
              qPrintable(conexao.getSchema()));
  return 0;
}
