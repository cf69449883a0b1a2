#include "core/sync/InicioBanco.h"

#include "core/base/Ganchos.h"
#include "core/base/uExceptions.h"
#include "core/db/Connection.h"
#include "core/db/TabelasTemporarias.h"
#include "core/dictionary/DicionarioPublicado.h"
#include "core/dictionary/DictionaryKeyProvider.h"
#include "core/esocial_staging/EstruturaESocial.h"
#include "core/schema/RegistroObjetosBanco.h"
#include "core/sync/AtualizacaoPrimeiroInicio.h"
#include "core/sync/PrimeiroInicio.h"
#include "core/sync/TDBPostgresAnalyser.h"
#include "platform/db/Connection.h"
#include "platform/db/KeyProvider.h"
#include "platform/rtl/IniFile.h"

#include <QDir>
#include <QFileInfo>

namespace kelpo::core {

namespace {

QString secaoConfigurada(const QString& secao) {
  if (!secao.isEmpty()) return secao;
  const QString arquivo = arquivoConfiguracao();
  const QString ultimo = QFileInfo::exists(arquivo)
                             ? rtl::TIniFile(arquivo).ReadString(u"DATABASE", u"ultimobanco").trimmed()
                             : QString();
  if (ultimo.isEmpty())
    throw EConnectionException(
        QStringLiteral("Nenhum banco de dados configurado em %1.").arg(QDir::toNativeSeparators(arquivo)));
  return ultimo;
}

}  // namespace

TResultadoInicio iniciarBanco(TConnection& conexao, const TOpcoesInicio& opcoes) {
  conexao.connect(secaoConfigurada(opcoes.secao));
  conexao.setDefaultConnection();

  registrarObjetosBanco();
  esocial::registrarEstruturaESocial();
  auto estrutura = std::make_unique<TEstruturaTorvik>(opcoes.variante);
  estrutura->montarCamposExtras();

  TResultadoInicio resultado;
  db::Connection& sessao = *conexao.getConnection();
  const std::shared_ptr<const TDatabase> dicionario = congelarEstrutura(std::move(estrutura));
  publicarDicionario(dicionario);
  // Datasets of both programs write through the dictionary's keys from here on.
  static DictionaryKeyProvider chavesDoDicionario;
  db::SetKeyProvider(&chavesDoDicionario);
  if (opcoes.variante == TVarianteEstrutura::Torvik) {
    // The synchroniser, and the window it reports to, live only as long as this start.
    TDBPostgresAnalyser analisador(sessao, dicionario.get());
    if (!opcoes.pastaLogs.isEmpty()) {
      QDir().mkpath(opcoes.pastaLogs);
      analisador.setPastaLogs(opcoes.pastaLogs);
    }
    analisador.setProgresso(opcoes.progresso);
    resultado.primeiroInicio = verificarPrimeiroInicio(analisador);
    resultado.ocorrencias = analisador.Ocorrencias();
    if (resultado.primeiroInicio && analisador.isErrorAnalyse()) {
      resultado.erro = true;
      resultado.mensagemErro = analisador.getErrorMessage();
    }
    const auto atualizacao = ganchos().obter<TAtualizacaoPrimeiroInicio>();
    if (resultado.primeiroInicio && !resultado.erro && atualizacao && atualizacao->executar)
      resultado.ocorrencias += atualizacao->executar(conexao, analisador, opcoes.pastaLogs);
  }
  criarTabelasTemporariasSessao(sessao);
  return resultado;
}

}  // namespace kelpo::core
