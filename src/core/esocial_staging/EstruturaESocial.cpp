#include "core/esocial_staging/EstruturaESocial.h"

#include "core/base/ApiUtil.h"
#include "core/base/Ganchos.h"
#include "core/schema/EstruturaTorvik.h"

#include <memory>

namespace kelpo::core::esocial {

namespace {

// 2.5.00 tables declare their control columns themselves.
constexpr schema::ColunaDecl kInlineInicio[] = {
    {.nome = "KELPO_ID",
     .tipo = tcAutoInt,
     .nulo = tcNotNull,
     .descricao = "ID da Tabela controlado pelo Kelpo"},
    {.nome = "KELPO_DATA_INCLUSAO",
     .tipo = tcTimeStamp,
     .nulo = tcNotNull,
     .valorDefault = "NOW",
     .descricao = "Data da inclusão do registro"},
    {.nome = "KELPO_TABELA",
     .tipo = tcVarchar,
     .tamanho = 50,
     .nulo = tcNotNull,
     .descricao = "Tabela que gerou o registro"},
};
constexpr schema::ColunaDecl kChaveMestre = {.nome = "KELPO_CHAVE",
                                             .tipo = tcVarchar,
                                             .tamanho = 50,
                                             .nulo = tcNotNull,
                                             .descricao = "Chave da tabela que gerou o registro"};
constexpr schema::ColunaDecl kChaveDetalhe = {.nome = "KELPO_CHAVE",
                                              .tipo = tcVarchar,
                                              .tamanho = 50,
                                              .descricao = "Chave da tabela que gerou o registro"};
constexpr schema::ColunaDecl kCodigoRetorno = {.nome = "KELPO_CODIGO_RETORNO",
                                               .tipo = tcVarchar,
                                               .tamanho = 3,
                                               .descricao = "Código de retorno do eSocial"};

void adicionar(TTabela& t, const schema::ColunaDecl& c) {
  t.addCampo(schema::construirCampo(c));
}

void adicionarInicio(TTabela& t, const QString& origem) {
  for (const schema::ColunaDecl& c : kInlineInicio) adicionar(t, c);
  if (!origem.isEmpty()) t.getCampo(QStringLiteral("KELPO_TABELA"))->setValorDefault(origem);
}

QString tagDe(const QString& nome) {
  const int corte = nome.indexOf(QLatin1String("_KELPO_"));
  return corte < 0 ? nome : nome.left(corte);
}

}  // namespace

void TEstrutura_eSocial::addCamposMestre(TTabela& tabela, const QString& nome) {
  adicionarInicio(tabela, nome);
  adicionar(tabela, kChaveMestre);
  adicionar(tabela, {.nome = "KELPO_ESQUEMA",
                     .tipo = tcVarchar,
                     .tamanho = 30,
                     .descricao = "Esquema de origem da informação"});
  adicionar(tabela,
            {.nome = "KELPO_XML", .tipo = tcText, .descricao = "Conteúdo XML que será enviado ao eSocial"});
}

void TEstrutura_eSocial::addCamposDetalhe(TTabela& tabela, const QString& nome) {
  adicionarInicio(tabela, nome);
  adicionar(tabela, kChaveDetalhe);
}

void TEstrutura_eSocial::declararTabelas(std::span<const TabelaDecl> tabelas) {
  for (const TabelaDecl& d : tabelas) fEstrutura.addTabela(construir(d));
}

void TEstrutura_eSocial::declararSemAdicionar(std::span<const TabelaDecl> tabelas) {
  for (const TabelaDecl& d : tabelas) {
    QStringList fks;
    for (const schema::FkDecl& fk : d.fks) fks << QString::fromUtf8(fk.campos);
    naoAdicionadas_.push_back(construir(d, fks));
  }
}

std::unique_ptr<TTabela> TEstrutura_eSocial::construir(const TabelaDecl& d, const QStringList& fksAdiadas) {
  auto t = std::make_unique<TTabela>(QString::fromUtf8(d.nome), QString::fromUtf8(d.descricao));
  const QString origem = QString::fromUtf8(d.origem);
  switch (d.controle) {
    case schema::ccNenhum:
      break;
    case schema::ccMestre:
      addCamposMestre(*t, origem);
      break;
    case schema::ccDetalhe:
      addCamposDetalhe(*t, origem);
      break;
    case schema::ccInlineMestre:
      adicionarInicio(*t, {});
      adicionar(*t, kChaveMestre);
      adicionar(*t, kCodigoRetorno);
      break;
    case schema::ccInlineDetalheChave:
      adicionarInicio(*t, {});
      adicionar(*t, kChaveDetalhe);
      break;
    case schema::ccInlineDetalhe:
      adicionarInicio(*t, {});
      break;
  }
  const int controle = int(t->getCampos().size());
  schema::completarTabela(d, *t, fEstrutura, fksAdiadas);
  // Node columns the layout leaves undescribed carry their XML tag.
  for (std::size_t i = controle; i < t->getCampos().size(); ++i) {
    TCampo* c = t->getCampos()[i];
    if (c->getDescricao().isEmpty()) c->setDescricao(tagDe(c->getNome()));
  }
  return t;
}

void TEstrutura_eSocial::versaoDoProgramaEmVerProc(const char* tabela) {
  fEstrutura.getTabela(QString::fromLatin1(tabela))
      ->getCampo(QStringLiteral("verProc"))
      ->setValorDefault(getApplicationVersion({}, false));
}

void TEstrutura_eSocial::montarEstruturaESocial() {
#define KELPO_EXECUTAR_PASSO(nome)  \
  passos_ << QStringLiteral(#nome); \
  nome();
  KELPO_PASSOS_ESOCIAL(KELPO_EXECUTAR_PASSO)
#undef KELPO_EXECUTAR_PASSO
}

void registrarEstruturaESocial() {
  const auto instaladas = ganchos().obter<TExtensoesEstrutura>();
  TExtensoesEstrutura e = instaladas ? *instaladas : TExtensoesEstrutura{};
  if (e.estruturaESocialRegistrada) return;
  e.estruturaESocialRegistrada = true;
  e.montarEstruturaESocial = [anterior = e.montarEstruturaESocial](TEstruturaTorvik& estrutura) {
    if (anterior) anterior(estrutura);
    TEstrutura_eSocial(estrutura.Estrutura()).montarEstruturaESocial();
  };
  ganchos().instalar(std::move(e));
}

}  // namespace kelpo::core::esocial
