// A small data dictionary for the runtime-core tests, published as the
// program's dictionary for the life of the object.
#pragma once

#include "core/base/Contexto.h"
#include "core/dictionary/DicionarioPublicado.h"
#include "core/dictionary/EstruturaAbstract.h"
#include "support/TestDatabase.h"

#include <memory>

namespace kelpo::test {

class DicionarioTeste {
 public:
  DicionarioTeste() {
    using namespace core;
    auto estrutura = std::make_unique<TEstruturaAbstract>();
    TDatabase& db = estrutura->Estrutura();
    auto tabela = [&](const char* nome, std::initializer_list<const char*> campos) {
      auto t = std::make_unique<TTabela>(QString::fromLatin1(nome), QStringLiteral("teste"));
      for (const char* c : campos)
        t->addCampo(
            std::make_unique<TCampo>(QString::fromLatin1(c), QStringLiteral("c"), tcVarchar, 40, tcNull));
      t->enableLog(false);
      return db.addTabela(std::move(t));
    };
    TTabela* hierarquias = tabela("hierarquias", {"codigo", "nome", "ctb_codEmpresa"});
    tabela("departamentos", {"codigo", "nome"});
    tabela("t", {"id", "nome"});
    tabela("funcionarios", {"id", "codHierarquia", "codDepartamento", "nome"});
    tabela("cargos", {"codigo", "nome", "codHierarquia", "codFilial", "codFamilia"});
    tabela("bancos", {"codigo", "nome"});
    tabela("cs_familias_cargos", {"codigo", "nome"});
    tabela("pessoas", {"id", "codigo", "nome", "codHierarquia", "idEstabelecimento"});
    tabela("competencias", {"id", "mes", "ano"});
    tabela("modelo_emails", {"codigo", "nome", "assunto", "texto", "codigoSistema", "rotina"});
    tabela("configuracoes", {"SMTP_servidor", "SMTP_porta", "email_remetente", "SMTP_usuario"});
    tabela("camposobrigatorios", {"rotina", "campo"});
    tabela("grupos_usuario_hierarq", {"idGrupo", "codHierarquia"});
    tabela("portal_configuracao", {"codformulasenha"});
    tabela("formulas", {"codigo", "formula"});
    tabela("estabelecimentos", {"id", "ctb_codEmpresa"});
    tabela("avaliacoes_desempenho", {"id", "nome", "codQuestionario"});
    tabela("avaliacao_matriz_pessoas", {"id", "idAvaliacao", "statusResposta"});
    tabela("pesquisas", {"id", "codQuestionario"});
    tabela("pesq_clima_matriz_pessoas", {"id", "idPesquisa", "statusResposta"});
    tabela("aval_perguntas", {"id", "idCategoria", "idMeta"});
    tabela("aval_categorias", {"id", "idAvaliacao"});
    tabela("aval_respostas", {"id", "idPergunta", "valor"});
    db.getTabela(QStringLiteral("cargos"))
        ->addForeignKey({QStringLiteral("codFilial")}, hierarquias, {QStringLiteral("codigo")}, tfRestrict,
                        tfRestrict, false);
    anterior_ = publicarDicionario(congelarEstrutura(std::move(estrutura)));
  }
  ~DicionarioTeste() { core::publicarDicionario(std::move(anterior_)); }

 private:
  std::shared_ptr<const core::TDatabase> anterior_;
};

// A user restricted to some employers and departments.
class UsuarioTeste : public core::IUsuarioLogado {
 public:
  QStringList hierarquias, lotacoes, departamentos;
  QString nome = QStringLiteral("ana");
  int id() const override { return 7; }
  int idGrupo() const override { return 1; }
  QString login() const override { return nome; }
  bool hasRestricoes() const override { return !hierarquias.isEmpty() || !departamentos.isEmpty(); }
  QStringList getListaHierarquias() const override { return hierarquias; }
  QStringList getListaHierarquiasLotacao() const override { return lotacoes; }
  QStringList getListaDepartamentos() const override { return departamentos; }
};

// Answers questions with a fixed answer and keeps what it was asked.
class InteracaoTeste : public core::IInteracao {
 public:
  core::TResposta resposta = core::TResposta::Nao;
  QStringList perguntas, mensagens;
  void mensagem(const QString& texto, const QString&) override { mensagens.append(texto); }
  core::TResposta pergunta(const QString& texto, const QString&, core::TResposta) override {
    perguntas.append(texto);
    return resposta;
  }
};

// A scratch schema prepared by `ddl`, the test dictionary, and a thread
// context whose connection is the schema's, for as long as the object lives.
struct BancoTeste {
  DicionarioTeste dic;
  ScratchSchema db;
  core::TContexto ctx;
  std::unique_ptr<core::TContextoScope> escopo;
  explicit BancoTeste(const char* ddl) {
    db.connection().Execute(QString::fromUtf8(ddl));
    ctx.conexao = &db.connection();
    escopo = std::make_unique<core::TContextoScope>(ctx);
  }
};

}  // namespace kelpo::test
