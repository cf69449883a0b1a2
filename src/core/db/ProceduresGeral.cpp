#include "core/db/ProceduresGeral.h"

#include "core/base/uExceptions.h"
#include "platform/db/Connection.h"
#include "platform/db/RoutineCall.h"

namespace kelpo::core {

TParametroProcedure& TParametrosProcedure::add(const QString& nome, rtl::TFieldType tipo,
                                               TParameterDirection direcao, const rtl::Variant& valor,
                                               int tamanho) {
  itens_.push_back({nome, tipo, direcao, valor, tamanho});
  return itens_.back();
}

TParametroProcedure& TParametrosProcedure::ParamByName(const QString& nome) {
  for (auto& p : itens_)
    if (p.nome.compare(nome, Qt::CaseInsensitive) == 0) return p;
  throw EArgumentoInvalido(QStringLiteral("Parâmetro \"%1\" não encontrado.").arg(nome));
}

TProceduresGeral::TProceduresGeral(db::Connection* conexao, const QString& instancia)
    : fConexao(conexao), nomeInstancia(instancia), conectado(conexao != nullptr) {}

void TProceduresGeral::setProcedureAtual(const QString& nome, const QString& package) {
  const QString pacote = package.isEmpty() ? getNomePackage() : package;
  fProcedureAtual =
      pacote.isEmpty() && nomeInstancia.isEmpty() ? nome : nomeInstancia + pacote + QLatin1Char('.') + nome;
}

QString TProceduresGeral::getNomeInstancia(bool addPackage) const {
  return addPackage ? nomeInstancia + getNomePackage() : nomeInstancia;
}

void TProceduresGeral::executeProcedure() {
  executar(fProcedureAtual);
}

void TProceduresGeral::executar(const QString& nome) {
  if (!fConexao) throw EConnectionException(QStringLiteral("Não há conexão com o banco de dados."));
  QStringList partes = nome.split(QLatin1Char('.'));
  // The instance prefix names the partner schema that the connection already reaches.
  while (partes.size() > 2) partes.removeFirst();
  // Names are checked against the installed routine and values cast to its declared types.
  db::RoutineCall chamada(*fConexao, partes.join(QLatin1Char('.')));
  for (const TParametroProcedure& p : parametros_.itens()) {
    if (p.direcao == pdInput) chamada.in(p.nome, p.valor);
    if (p.direcao == pdOutput) chamada.out(p.nome);
    if (p.direcao == pdInputOutput) chamada.inOut(p.nome, p.valor);
  }
  chamada.execute();
  for (TParametroProcedure& p : parametros_.itens())
    if (p.direcao != pdInput) p.valor = chamada.value(p.nome);
}

void TProceduresGeral::mensagemErroPadrao(int nErro) {
  TParametrosProcedure guardados = parametros_;
  parametros_.Clear();
  using rtl::TFieldType;
  parametros_.add(QStringLiteral("p_nError"), TFieldType::ftInteger, pdOutput);
  parametros_.add(QStringLiteral("p_sParams"), TFieldType::ftString, pdOutput, {}, 2000);
  parametros_.add(QStringLiteral("p_sContext"), TFieldType::ftString, pdOutput, {}, 2000);
  parametros_.add(QStringLiteral("p_nErrorOra"), TFieldType::ftInteger, pdOutput);
  parametros_.add(QStringLiteral("p_sErrorMsg"), TFieldType::ftString, pdOutput, {}, 2000);
  executar(nomeInstancia + QStringLiteral("PCK_QND_UTILS.GETERROR"));
  auto valor = [&](const char* nome) { return parametros_.ParamByName(QString::fromLatin1(nome)).valor; };
  // A null context or message empties its whole line, as a sum of variants would.
  auto linha = [&](const QString& rotulo, const rtl::Variant& v) {
    return v.isNull() ? QString() : rotulo + v.toString();
  };
  erros.append(QStringLiteral("Package: ") + fProcedureAtual);
  erros.append(QStringLiteral("Erro: ") + QString::number(nErro));
  erros.append(QStringLiteral("Parâmetros: ") + valor("p_sParams").toString());
  erros.append(linha(QStringLiteral("Contexto: "), valor("p_sContext")));
  erros.append(QStringLiteral("Erro Oracle: ") + valor("p_nErrorOra").toString());
  erros.append(linha(QStringLiteral("Mensagem de erro: "), valor("p_sErrorMsg")));
  erros.append(QString(103, QLatin1Char('-')));
  parametros_ = guardados;
}

}  // namespace kelpo::core
