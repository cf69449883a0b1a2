#include "core/schema/customfields/CamposAdicionais.h"

#include "core/db/uConnection.h"
#include "core/dictionary/Database.h"
#include "core/history/uTabelasHistoricas.h"
#include "core/schema/EstruturaTorvik.h"
#include "platform/db/Connection.h"

#include <QRegularExpression>
#include <QtDebug>

namespace kelpo::core {

namespace {

const QRegularExpression& padraoIdentificador() {
  static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
  return re;
}

const QRegularExpression& padraoNumero() {
  static const QRegularExpression re(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
  return re;
}

bool tipoConhecido(const QString& letra, TTipo& tipo) {
  if (letra.size() != 1) return false;
  const int ordem = letra.at(0).toUpper().unicode() - 'A';
  if (ordem < tcChar || ordem > tcDate) return false;
  tipo = TTipo(ordem);
  // A second serial key on a register makes no sense as a user column.
  return !isAutoIncremento(tipo);
}

bool ehNumero(TTipo t) {
  return t == tcInt || t == tcLongInt || t == tcDecimal;
}

// Date defaults reach the DDL unquoted: only the two the system knows.
bool defaultDataValido(const QString& valor) {
  QString v;
  for (const QChar ch : valor)
    if (!ch.isSpace()) v += ch.toLower();
  return v.isEmpty() || v == QLatin1String("sysdate") || v == QLatin1String("trunc(sysdate)");
}

db::Connection* conexaoAberta() {
  try {
    return &getConnection();
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace

bool identificadorSeguro(const QString& nome) {
  return padraoIdentificador().match(nome).hasMatch();
}

std::optional<std::unique_ptr<TCampo>> criarCampoAdicional(const TLinhaCampoAdicional& linha,
                                                           QString* motivo) {
  auto recusar = [&](const QString& texto) -> std::optional<std::unique_ptr<TCampo>> {
    if (motivo) *motivo = texto;
    return std::nullopt;
  };
  const QString nome = linha.nome.trimmed().toLower();
  if (!nome.startsWith(QLatin1String("usr_")) || nome.size() == 4 || !identificadorSeguro(nome))
    return recusar(QStringLiteral("nome inválido"));
  TTipo tipo = tcChar;
  if (!tipoConhecido(linha.tipo.trimmed(), tipo)) return recusar(QStringLiteral("tipo desconhecido"));
  const int tamanho = std::max(linha.tamanho, 0);
  const int precisao = std::max(linha.precisao, 0);
  if ((tipo == tcChar || tipo == tcVarchar) && tamanho < 1)
    return recusar(QStringLiteral("tamanho inválido"));
  if (tipo == tcDecimal && (tamanho < 1 || precisao > tamanho))
    return recusar(QStringLiteral("tamanho ou casas decimais inválidos"));
  QString valor = linha.valorDefault;
  if (tipo == tcDecimal || tipo == tcInt) valor.replace(QLatin1Char(','), QLatin1Char('.'));
  valor = valor.trimmed().isEmpty() ? QString() : valor;
  if (!valor.isEmpty() && ehNumero(tipo) && !padraoNumero().match(valor.trimmed()).hasMatch())
    return recusar(QStringLiteral("valor padrão inválido"));
  if (ehNumero(tipo)) valor = valor.trimmed();
  if (tipo == tcDate && !defaultDataValido(valor)) return recusar(QStringLiteral("valor padrão inválido"));

  const QString descricao = linha.descricao;
  std::unique_ptr<TCampo> campo;
  if (tamanho == 0 && precisao == 0)
    campo = std::make_unique<TCampo>(nome, descricao, tipo, tcNull, valor);
  else if (precisao != 0)
    campo = std::make_unique<TCampo>(nome, descricao, tipo, tamanho, precisao, tcNull, valor);
  else
    campo = std::make_unique<TCampo>(nome, descricao, tipo, tamanho, tcNull, valor);
  return campo;
}

QStringList adicionarCamposAdicionais(TDatabase& db, const std::vector<TLinhaCampoAdicional>& linhas) {
  QStringList avisos;
  for (const TLinhaCampoAdicional& l : linhas) {
    TTabela* tabela = db.getTabela(l.tabela.trimmed());
    if (!tabela) continue;
    QString motivo;
    auto campo = criarCampoAdicional(l, &motivo);
    if (campo && tabela->getCampo((*campo)->getNome())) motivo = QStringLiteral("coluna já existente");
    if (!motivo.isEmpty()) {
      avisos << QStringLiteral("Campo adicional \"%1\" da tabela \"%2\" ignorado: %3.")
                    .arg(l.nome, l.tabela, motivo);
      continue;
    }
    TCampo* c = tabela->addCampo(std::move(*campo), true);
    for (const TTabelaHistoricaNome& h : TABELAS_HISTORICAS()) {
      if (h.tabelaOriginal.compare(tabela->getNome(), Qt::CaseInsensitive) != 0) continue;
      TTabela* historica = db.getTabela(h.tabelaHistorica);
      if (historica && !historica->getCampo(c->getNome())) historica->addCampo(c->clone(), true, true);
      break;
    }
  }
  return avisos;
}

std::vector<TLinhaCampoAdicional> lerCamposAdicionais(db::Connection& conexao) {
  std::vector<TLinhaCampoAdicional> out;
  const auto existe = conexao.Query(QStringLiteral("select to_regclass('custom_campos') is not null"));
  if (existe.rows.empty() || !existe.rows.front().at(0).toBool()) return out;
  const auto rs = conexao.Query(QStringLiteral(
      "select tabela, nome, descricao, tipo, coalesce(tamanho, 0), coalesce(precisao, 0), valordefault "
      "from custom_campos"));
  for (const db::Row& r : rs.rows) {
    auto texto = [&r](int i) { return r.at(i).isNull() ? QString() : r.at(i).toString(); };
    out.push_back(
        {texto(0), texto(1), texto(2), texto(3), int(r.at(4).toInt64()), int(r.at(5).toInt64()), texto(6)});
  }
  return out;
}

void montarCamposExtras(TEstruturaTorvik& estrutura) {
  TDatabase& db = estrutura.Estrutura();
  if (db::Connection* conexao = conexaoAberta()) {
    for (const QString& aviso : adicionarCamposAdicionais(db, lerCamposAdicionais(*conexao)))
      qWarning().noquote() << aviso;
  }
  MontarViewsPosCamposExtras(estrutura);
  TTabela* pessoas = db.getTabela(QStringLiteral("pessoas"));
  if (!pessoas) return;
  if (TTabela* abertura = db.getTabela(QStringLiteral("fp_aber_movimentacoes"))) {
    // Plain copies: the person's serial key is a plain number here.
    for (TCampo* c : pessoas->getCampos())
      if (!abertura->getCampo(c->getNome())) abertura->addCampo(c->clone(), false, true);
  }
  if (TTabela* integracao = db.getTabela(QStringLiteral("fp_int_colaborador")))
    for (TCampo* c : pessoas->getCamposAdicionais())
      if (!integracao->getCampo(c->getNome())) integracao->addCampo(c->clone(), true);
}

}  // namespace kelpo::core
