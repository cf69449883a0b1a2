#include "core/schema/DeclaracaoTabela.h"

#include "core/base/CodigosSistema.h"
#include "core/dictionary/DictionaryError.h"

namespace kelpo::core::schema {

namespace {

QString texto(const char* s) {
  return s ? QString::fromUtf8(s) : QString();
}

QStringList nomes(const char* lista) {
  QStringList out;
  for (const QString& n : texto(lista).split(',', Qt::SkipEmptyParts)) out << n.trimmed();
  return out;
}

TTabela& tabelaReferida(TDatabase& db, const char* nome, const QString& origem) {
  TTabela* t = db.getTabela(texto(nome));
  // A key to a table declared later would reach nothing: the order is binding.
  if (!t)
    throw EDictionaryError(
        QStringLiteral("Tabela \"%1\" referida por \"%2\" ainda não declarada.").arg(texto(nome), origem));
  return *t;
}

// Columns that hold a password or token; the table declarations carry no
// flag of their own.
struct ColunaSecreta {
  const char* tabela;
  const char* coluna;
};
constexpr ColunaSecreta kColunasSecretas[] = {
    {"usuarios", "senha"},
    {"usuarios", "usuIntSenha"},
    {"pessoas", "portal_senha"},
    {"configuracoes", "SMTP_senha"},
    {"configuracoes", "token_system"},
    {"hierarquias", "cert_senha"},
    {"fp_parametros_gerais", "qnd_senha"},
    {"fp_parametros_gerais", "fin_PswIntegraTasy"},
    {"fp_parametros_gerais", "gatec_senha"},
    {"fp_parametros_gerais", "ctb_siafic_senha"},
    {"portal_configuracao", "voz_token_admin"},  // kept enciphered, read back for the workflow
    {"ben_parametros_gerais", "pluxee_token"},
    {"candidatos", "portal_senha"},
};

void marcarSegredos(TTabela& t) {
  for (const ColunaSecreta& s : kColunasSecretas)
    if (t.getNome().compare(QLatin1String(s.tabela), Qt::CaseInsensitive) == 0)
      if (TCampo* c = t.getCampo(QLatin1String(s.coluna))) c->setSegredo(true);
}

void adicionarFk(const FkDecl& fk, TTabela& t, TDatabase& db) {
  // A tree (a row and its parent) refers to its own table, not yet registered.
  TTabela* alvo = t.getNome().compare(texto(fk.tabela), Qt::CaseInsensitive) == 0
                      ? &t
                      : &tabelaReferida(db, fk.tabela, t.getNome());
  t.addForeignKey(nomes(fk.campos), alvo, nomes(fk.referencias), fk.onDelete, fk.onUpdate, fk.makeIndex);
}

}  // namespace

const TabelaDecl* declaracao(std::span<const TabelaDecl> lista, const char* nome) {
  for (const TabelaDecl& d : lista)
    if (qstrcmp(d.nome, nome) == 0) return &d;
  return nullptr;
}

const TabelaDecl& declaracaoObrigatoria(std::span<const TabelaDecl> lista, const char* nome) {
  const TabelaDecl* d = declaracao(lista, nome);
  if (!d)
    throw EDictionaryError(QStringLiteral("Declaração da tabela \"%1\" não encontrada.").arg(texto(nome)));
  return *d;
}

std::unique_ptr<TCampo> construirCampo(const ColunaDecl& c) {
  QString valorDefault = texto(c.valorDefault);
  if (valorDefault == QLatin1String("@autenticacaoPropria")) valorDefault = AUTENTICACAO_PROPRIA;
  const TCampoExtras extras{texto(c.put), texto(c.check), texto(c.pai), c.no};
  const QString nome = texto(c.nome);
  const QString descricao = texto(c.descricao);
  if (c.titulo)
    return std::make_unique<TCampo>(nome, texto(c.titulo), descricao, c.tipo, std::max(c.tamanho, 0),
                                    std::max(c.precisao, 0), c.nulo, valorDefault, extras);
  if (c.precisao >= 0)
    return std::make_unique<TCampo>(nome, descricao, c.tipo, c.tamanho, c.precisao, c.nulo, valorDefault,
                                    extras);
  if (c.tamanho >= 0)
    return std::make_unique<TCampo>(nome, descricao, c.tipo, c.tamanho, c.nulo, valorDefault, extras);
  return std::make_unique<TCampo>(nome, descricao, c.tipo, c.nulo, valorDefault, extras);
}

std::unique_ptr<TTabela> construirTabela(const TabelaDecl& d, TDatabase& db, const QStringList& fksAdiadas) {
  auto t = std::make_unique<TTabela>(texto(d.nome), texto(d.descricao), d.temporaria);
  if (d.copiaDe) t->addCampos(tabelaReferida(db, d.copiaDe, t->getNome()).getCampos());
  completarTabela(d, *t, db, fksAdiadas);
  return t;
}

void completarTabela(const TabelaDecl& d, TTabela& t, TDatabase& db, const QStringList& fksAdiadas) {
  for (const ColunaDecl& c : d.colunas) t.addCampo(construirCampo(c), c.adicional);
  marcarSegredos(t);
  if (d.primaryKey) t.setPrimaryKey(nomes(d.primaryKey));
  for (const FkDecl& fk : d.fks)
    if (!fksAdiadas.contains(texto(fk.campos), Qt::CaseInsensitive)) adicionarFk(fk, t, db);
  for (const IndexDecl& i : d.indices) {
    if (i.excluir)
      t.deleteIndex(nomes(i.campos), i.constraint);
    else
      t.addIndex(nomes(i.campos), i.unico ? tcUnique : tcNotUnique, texto(i.nome), i.constraint);
  }
  if (d.identificador) t.getCampo(texto(d.identificador))->SetIdentificador(true);
  if (d.log)
    t.setTriggerLog(texto(d.log));
  else
    t.enableLog(false);
  if (d.sequencia) t.setCustomSequenceName(texto(d.sequencia));
}

void adicionarForeignKeys(const TabelaDecl& d, TTabela& t, TDatabase& db, const QStringList& quais) {
  for (const FkDecl& fk : d.fks)
    if (quais.contains(texto(fk.campos), Qt::CaseInsensitive)) adicionarFk(fk, t, db);
}

}  // namespace kelpo::core::schema
