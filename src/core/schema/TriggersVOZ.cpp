#include "core/schema/TriggersVOZ.h"

#include "core/dictionary/Database.h"
#include "core/schema/TriggersModelo.h"

namespace kelpo::core {

namespace {

// The rows of a statement wait in a session table created on first use;
// what a failed statement added goes with its rollback.
const char16_t* const kCriarFila =
    uR"(if to_regclass('pg_temp.{{fila}}') is null then
  create temp table {{fila}} ({{colunas}});
end if;)";

const char16_t* const kColunasFilaPessoas =
    u"n bigserial primary key, operacao char(1), id numeric, emailpesquisa varchar(60), emailgravacao "
    u"varchar(60), tipopessoa varchar(1), nome varchar(70), apelido varchar(20), senha varchar(35), inativo "
    u"varchar(1), codhierarquia varchar(15), coddepartamento varchar(13)";

const char16_t* const kColunasFilaEquipes =
    u"n bigserial primary key, operacao char(1), idpessoa numeric, idequipe numeric";

// The portal password never leaves for the workflow side: it goes empty.
const char16_t* const kPessoasLinha =
    uR"(declare
v_pessoal boolean;
v_gravacao varchar(60);
v_pesquisa varchar(60);
begin
{{fila}}
v_pessoal := coalesce(pck_kelpo_voz.utilizaremailpessoal(), false);
if tg_op = 'DELETE' then
  v_pesquisa := old.emailempresa;
  if coalesce(trim(v_pesquisa), '') = '' and v_pessoal then
    v_pesquisa := old.email;
  end if;
  if coalesce(trim(v_pesquisa), '') <> '' then
    insert into voz_fila_pessoas (operacao, id, emailpesquisa) values ('D', old.id, v_pesquisa);
  end if;
  return null;
end if;
v_gravacao := new.emailempresa;
if coalesce(trim(v_gravacao), '') = '' and v_pessoal then
  v_gravacao := new.email;
end if;
if tg_op = 'INSERT' then
  v_pesquisa := v_gravacao;
else
  v_pesquisa := case when old.emailempresa is distinct from new.emailempresa then old.emailempresa
                     else new.emailempresa end;
  if coalesce(trim(v_pesquisa), '') = '' and v_pessoal then
    v_pesquisa := case when old.email is distinct from new.email then old.email else new.email end;
  end if;
  if coalesce(trim(v_pesquisa), '') = '' then
    v_pesquisa := v_gravacao;
  end if;
end if;
if coalesce(trim(v_gravacao), '') <> '' then
  insert into voz_fila_pessoas (operacao, id, emailpesquisa, emailgravacao, tipopessoa, nome, apelido, senha,
                                inativo, codhierarquia, coddepartamento)
  values (case when tg_op = 'INSERT' then 'I' else 'U' end, new.id, v_pesquisa, v_gravacao, new.tipopessoa,
          new.nome, new.apelido, '', new.inativo, new.codhierarquia, new.coddepartamento);
end if;
return null;
end;)";

// The list is taken whole before the first call, so a call that changes
// the same table again starts a list of its own.
const char16_t* const kPessoasComando =
    uR"(declare
r record;
begin
if to_regclass('pg_temp.voz_fila_pessoas') is null then
  return null;
end if;
for r in with f as (delete from voz_fila_pessoas returning *) select * from f order by n loop
  if r.operacao in ('I', 'U') then
    perform pck_kelpo_voz.atualizarpessoa(r.id, r.emailpesquisa, r.emailgravacao, r.tipopessoa, r.nome,
                                          r.apelido, r.senha, r.inativo, r.codhierarquia, r.coddepartamento);
  else
    perform pck_kelpo_voz.removerpessoa(r.id, r.emailpesquisa);
  end if;
end loop;
return null;
end;)";

const char16_t* const kFotos =
    uR"(declare
v_pessoa numeric;
v_pesquisa varchar(60);
begin
v_pessoa := case when tg_op = 'DELETE' then old.idpessoa else new.idpessoa end;
select case when coalesce(trim(p.emailempresa), '') = '' and pck_kelpo_voz.utilizaremailpessoal() then p.email
            else p.emailempresa end
  into v_pesquisa from pessoas p where p.id = v_pessoa;
if coalesce(trim(v_pesquisa), '') <> '' then
  if tg_op = 'DELETE' then
    perform pck_kelpo_voz.removerpessoafoto(v_pessoa, v_pesquisa);
  else
    perform pck_kelpo_voz.atualizarpessoafoto(v_pessoa, v_pesquisa, new.foto);
  end if;
end if;
return null;
end;)";

const char16_t* const kSubstituicoes =
    uR"(begin
if tg_op = 'DELETE' then
  perform pck_kelpo_voz.removersubstituicao(old.id, old.idpessoa);
else
  perform pck_kelpo_voz.atualizarsubstituicao(new.id, new.idpessoa, new.idpessoasubstituto, new.datainicial,
                                              new.datafinal, new.codmovimentacao, new.observacao);
end if;
return null;
end;)";

const char16_t* const kGrupo =
    uR"(begin
if tg_op <> 'DELETE' then
  perform pck_kelpo_voz.atualizargrupo('{{tipo}}', new.codigo::varchar, new.nome::varchar);
end if;
return null;
end;)";

const char16_t* const kEquipeLinha =
    uR"(begin
{{fila}}
if tg_op = 'DELETE' then
  insert into {{nomeFila}} (operacao, idpessoa, idequipe) values ('D', old.idpessoa, old.idequipe);
else
  insert into {{nomeFila}} (operacao, idpessoa, idequipe)
  values (case when tg_op = 'INSERT' then 'I' else 'U' end, new.idpessoa, new.idequipe);
end if;
return null;
end;)";

const char16_t* const kEquipeComando =
    uR"(declare
r record;
begin
if to_regclass('pg_temp.{{nomeFila}}') is null then
  return null;
end if;
for r in with f as (delete from {{nomeFila}} returning *) select * from f order by n loop
  if r.operacao in ('I', 'U') then
    perform {{atualizar}};
  else
    perform {{remover}};
  end if;
end loop;
return null;
end;)";

QString fila(const QString& nome, const char16_t* colunas) {
  return preencherModelo(
      kCriarFila, {{QStringLiteral("fila"), nome}, {QStringLiteral("colunas"), QString::fromUtf16(colunas)}});
}

const int kTodos = acInsert | acUpdate | acDelete;

void declarar(TDatabase& db, std::unique_ptr<TTrigger> t, const TDependenciasTrigger& dependencias) {
  if (declaraDependencias(db, dependencias)) db.addTrigger(std::move(t));
}

// A row part that gathers and a statement part that sends; both or none.
void declararPorComando(TDatabase& db, std::unique_ptr<TTrigger> linha, std::unique_ptr<TTrigger> comando,
                        const TDependenciasTrigger& dependencias) {
  if (!declaraDependencias(db, dependencias)) return;
  db.addTrigger(std::move(linha));
  db.addTrigger(std::move(comando));
}

void equipes(TDatabase& db, const QString& nome, const QString& tabela, const QString& nomeFila,
             const QString& atualizar, const QString& remover, const QStringList& rotinas) {
  auto linha = triggerDoModelo(nome, tabela, evAfter, kTodos, kEquipeLinha,
                               {{QStringLiteral("fila"), fila(nomeFila, kColunasFilaEquipes)},
                                {QStringLiteral("nomeFila"), nomeFila}});
  auto comando = triggerDoModelo(nome + QStringLiteral("_fim"), tabela, evAfter, kTodos, kEquipeComando,
                                 {{QStringLiteral("nomeFila"), nomeFila},
                                  {QStringLiteral("atualizar"), atualizar},
                                  {QStringLiteral("remover"), remover}},
                                 TNivelTrigger::porComando);
  declararPorComando(db, std::move(linha), std::move(comando),
                     {.tabelas = {{tabela, {"idPessoa", "idEquipe"}}}, .rotinasPacotes = {{"voz", rotinas}}});
}

}  // namespace

void montarIntegracaoVOZ(TDatabase& db) {
  const QStringList colunasPessoa{"id",      "nome",  "apelido",      "tipoPessoa",    "portal_senha",
                                  "inativo", "email", "emailEmpresa", "codHierarquia", "codDepartamento"};
  auto linha = triggerDoModelo(
      QStringLiteral("tr_voz_pessoas_FIUD"), QStringLiteral("pessoas"), evAfter, kTodos, kPessoasLinha,
      {{QStringLiteral("fila"), fila(QStringLiteral("voz_fila_pessoas"), kColunasFilaPessoas)}});
  linha->setColunasUpdate(colunasPessoa);
  auto comando = triggerDoModelo(QStringLiteral("tr_voz_pessoas_FIUD_fim"), QStringLiteral("pessoas"),
                                 evAfter, kTodos, kPessoasComando, {}, TNivelTrigger::porComando);
  declararPorComando(
      db, std::move(linha), std::move(comando),
      {.tabelas = {{QStringLiteral("pessoas"), colunasPessoa}},
       .rotinasPacotes = {{"voz", {"utilizarEmailPessoal", "atualizarPessoa", "removerPessoa"}}}});

  declarar(
      db,
      triggerDoModelo(QStringLiteral("tr_voz_pessoas_fotos_ARIUD"), QStringLiteral("pessoas_fotos"), evAfter,
                      kTodos, kFotos),
      {.tabelas = {{"pessoas_fotos", {"idPessoa", "foto"}}, {"pessoas", {"email", "emailEmpresa"}}},
       .rotinasPacotes = {{"voz", {"utilizarEmailPessoal", "atualizarPessoaFoto", "removerPessoaFoto"}}}});

  const QStringList colunasSubstituicao{"id",        "idPessoa",        "idPessoaSubstituto", "dataInicial",
                                        "dataFinal", "codMovimentacao", "observacao"};
  auto substituicoes =
      triggerDoModelo(QStringLiteral("tr_voz_pmovimentacoes_ARIUD"), QStringLiteral("pessoas_movimentacoes"),
                      evAfter, kTodos, kSubstituicoes);
  substituicoes->setColunasUpdate(colunasSubstituicao);
  declarar(db, std::move(substituicoes),
           {.tabelas = {{"pessoas_movimentacoes", colunasSubstituicao}},
            .rotinasPacotes = {{"voz", {"atualizarSubstituicao", "removerSubstituicao"}}}});

  struct Grupo {
    const char* trigger;
    const char* tabela;
    const char* tipo;
  };
  for (const Grupo& g : {Grupo{"tr_voz_hierarquias_ARIUD", "hierarquias", "H"},
                         Grupo{"tr_voz_departamentos_ARIUD", "departamentos", "D"},
                         Grupo{"tr_voz_gpe_equipes_ARIUD", "gpe_equipes", "E"}}) {
    auto t = triggerDoModelo(QString::fromLatin1(g.trigger), QString::fromLatin1(g.tabela), evAfter, kTodos,
                             kGrupo, {{QStringLiteral("tipo"), QString::fromLatin1(g.tipo)}});
    t->setColunasUpdate({QStringLiteral("codigo"), QStringLiteral("nome")});
    declarar(db, std::move(t),
             {.tabelas = {{QString::fromLatin1(g.tabela), {"codigo", "nome"}}},
              .rotinasPacotes = {{"voz", {"atualizarGrupo"}}}});
  }

  equipes(db, QStringLiteral("tr_voz_equipes_gestores_FIUD"), QStringLiteral("gpe_equipes_gestores"),
          QStringLiteral("voz_fila_gestores"),
          QStringLiteral("pck_kelpo_voz.atualizarsuperiorgestor(r.idpessoa)"),
          QStringLiteral("pck_kelpo_voz.removersuperiorgestor(r.idpessoa)"),
          {"atualizarSuperiorGestor", "removerSuperiorGestor"});
  equipes(db, QStringLiteral("tr_voz_equipes_pessoas_FIUD"), QStringLiteral("gpe_equipes_pessoas"),
          QStringLiteral("voz_fila_membros"),
          QStringLiteral("pck_kelpo_voz.atualizarsuperiorpessoa(r.idpessoa, r.idequipe)"),
          QStringLiteral("pck_kelpo_voz.removersuperiorpessoa(r.idpessoa, r.idequipe)"),
          {"atualizarSuperiorPessoa", "removerSuperiorPessoa"});
}

}  // namespace kelpo::core
