// A scratch schema with the snapshots of `lotacoes_tributarias` for
// January to March 2024, the competences and payroll processes of those
// months, and a dictionary that declares the register.
#pragma once

#include "core/base/Contexto.h"
#include "core/dictionary/DicionarioPublicado.h"
#include "core/dictionary/EstruturaAbstract.h"
#include "fixtures/ScratchSchemaTest.h"

#include <optional>

namespace kelpo::test {

class DicionarioHistorico {
 public:
  DicionarioHistorico() {
    using namespace core;
    auto estrutura = std::make_unique<TEstruturaAbstract>();
    auto t = std::make_unique<TTabela>(QStringLiteral("lotacoes_tributarias"), QStringLiteral("teste"));
    t->addCampo(std::make_unique<TCampo>(QStringLiteral("id"), QStringLiteral("c"), tcInt, tcNotNull));
    for (const char* c : {"codigo", "nome", "obs"})
      t->addCampo(
          std::make_unique<TCampo>(QString::fromLatin1(c), QStringLiteral("c"), tcVarchar, 40, tcNull));
    t->setPrimaryKey(QStringList{QStringLiteral("id")});
    t->enableLog(false);
    estrutura->Estrutura().addTabela(std::move(t));
    anterior_ = publicarDicionario(congelarEstrutura(std::move(estrutura)));
  }
  ~DicionarioHistorico() { core::publicarDicionario(std::move(anterior_)); }

 private:
  std::shared_ptr<const core::TDatabase> anterior_;
};

class HistoricoBanco : public ScratchSchemaTest {
 protected:
  void SetUp() override {
    c.Execute(QStringLiteral(
        "create table hist_lotacoes_tributarias (hist_ano int, hist_mes int, hist_processo varchar(10),"
        " id int, codigo varchar(40), nome varchar(40), obs varchar(40),"
        " primary key (id, hist_ano, hist_mes, hist_processo),"
        " constraint chk_proibido check (nome <> 'Proibido' or hist_mes <> 2));"
        "insert into hist_lotacoes_tributarias select 2024, m, p, l, 'L' || l, 'Lotação ' || l, null"
        " from generate_series(1, 3) m, unnest(array['fol001', 'adt001']) p, generate_series(1, 2) l;"
        "create table competencias (id int primary key, mes int, ano int);"
        "create table fp_processos (id serial primary key, idcompetencia int, processo varchar(10),"
        " fechado char(1));"
        "create table hist_hierarquias (hist_ano int, hist_mes int, hist_processo varchar(10), codigo "
        "varchar(4))"));
    ctx.conexao = &c;
    escopo.emplace(ctx);
  }
  // The row's name and obs in one period, as "nome|obs".
  QString linha(int id, int mes, const char* processo) {
    return texto(QStringLiteral("select nome || '|' || coalesce(obs, '<null>') from hist_lotacoes_tributarias"
                                " where id = %1 and hist_mes = %2 and hist_processo = '%3'")
                     .arg(id)
                     .arg(mes)
                     .arg(QString::fromLatin1(processo)));
  }

  DicionarioHistorico dic;
  core::TContexto ctx;
  std::optional<core::TContextoScope> escopo;
};

}  // namespace kelpo::test
