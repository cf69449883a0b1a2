// The workflow integration package: keeps the workflow service's user
// directory (tables voz_* of this schema) in step with the people, groups,
// photos, substitutions and team managers of the program. Every member does
// nothing while the integration is off or the workflow tables are missing.
// No password reaches the workflow's users; a person's group code without a
// row means no group.
#include "core/schema/packages/PackageCollection.h"
#include "core/schema/packages/RotinaPacote.h"

namespace kelpo::core {

namespace {

using pacotes::TRotina;

const TRotina kRotinas[] = {
    {"podeIntegrarVOZ", u"", u"boolean", u"",
     uR"(if not pck_kelpo_voz.existetabela('configuracao_voz') then
  return false;
end if;
return coalesce((select trim(v.ativo) = '1' from configuracao_voz v limit 1), false);)",
     vPrivate},

    {"utilizarEmailPessoal", u"", u"boolean", u"",
     uR"(if not pck_kelpo_voz.podeintegrarvoz() then
  return false;
end if;
return coalesce((select trim(v.utiliza_emailpessoal) = '1' from configuracao_voz v limit 1), false);)"},

    {"existeTabela", u"pNomeTabela varchar", u"boolean", u"",
     uR"(return exists (select 1 from pg_tables t where t.schemaname = current_schema() and t.tablename = lower(pNomeTabela));)",
     vPrivate},

    {"getCaracteristica", u"pCodMovimentacao varchar", u"varchar", u"",
     uR"(return (select t.caracteristica from tabela_movimentacoes t where t.codigo = pCodMovimentacao limit 1);)",
     vPrivate},

    {"caracteristicaValida", u"pCodMovimentacao varchar", u"boolean", u"",
     uR"(return coalesce(pck_kelpo_voz.getcaracteristica(pCodMovimentacao) in ('G', 'E', 'R'), false);)",
     vPrivate},

    {"getUsuarioVOZ", u"pEmail varchar", u"pck_kelpo_voz.tusuariovoz", u"u pck_kelpo_voz.tusuariovoz;",
     uR"(select true, v.id, v.email, v.nome, v.idgrupo, v.status, v.ext_usr_id into u
  from voz_usuarios v where v.email = pEmail order by v.id desc limit 1;
if not found then
  u.existe := false;
end if;
return u;)",
     vPrivate},

    // A person's address: the company e-mail, or the personal one when the
    // settings allow it.
    {"emailPessoa", u"pEmailEmpresa varchar, pEmail varchar", u"varchar", u"",
     uR"(if nullif(trim(pEmailEmpresa), '') is not null then
  return pEmailEmpresa;
end if;
if pck_kelpo_voz.utilizaremailpessoal() then
  return nullif(trim(pEmail), '');
end if;
return null;)",
     vPrivate},

    // The person's workflow user: found by address and the person's own, or
    // created; null when the address belongs to another person or is missing.
    {"usuarioPessoa", u"pIdPessoa numeric", u"numeric",
     u"p record;\nv_email varchar;\nu pck_kelpo_voz.tusuariovoz;",
     uR"(select x.id, x.tipopessoa, x.nome, x.apelido, x.inativo, x.email, x.emailempresa, x.codhierarquia, x.coddepartamento
  into p from pessoas x where x.id = pIdPessoa;
if not found then
  return null;
end if;
v_email := pck_kelpo_voz.emailpessoa(p.emailempresa, p.email);
if v_email is null then
  return null;
end if;
u := pck_kelpo_voz.getusuariovoz(v_email);
if u.existe then
  return case when u.idpessoa = pIdPessoa then u.id end;
end if;
return nullif(pck_kelpo_voz.atualizarpessoa(p.id, v_email, v_email, p.tipopessoa, p.nome, p.apelido, null, p.inativo,
                                            p.codhierarquia, p.coddepartamento), 0);)",
     vPrivate},

    {"atualizarGrupo", u"pOrigem varchar, pCodigo varchar, pNome varchar, out pIdGrupo numeric", u"numeric",
     u"v_tabela varchar;",
     uR"(pIdGrupo := 0;
if not pck_kelpo_voz.existetabela('voz_usuarios_grupos') or not pck_kelpo_voz.podeintegrarvoz()
   or upper(pOrigem) not in ('H', 'D', 'E')
   or not exists (select 1 from configuracao_voz v where v.integra_grupos = '1'
                     and upper(v.tipo_intgruposusuarios) = upper(pOrigem)) then
  return;
end if;
v_tabela := case upper(pOrigem) when 'H' then 'hierarquias' when 'D' then 'departamentos' else 'gpe_equipes' end;
update voz_usuarios_grupos g set ext_grp_info1 = v_tabela, nome = left(pNome, 30) where g.ext_grp_id = pCodigo;
if not found then
  insert into voz_usuarios_grupos (ext_grp_id, ext_grp_info1, nome) values (pCodigo, v_tabela, left(pNome, 30));
end if;
select max(g.id) into pIdGrupo from voz_usuarios_grupos g where g.ext_grp_id = pCodigo;)"},

    {"atualizarPessoaFoto", u"pIdPessoa numeric, pEmailPesquisa varchar, pFoto bytea", u"void",
     u"u pck_kelpo_voz.tusuariovoz;",
     uR"(if not pck_kelpo_voz.podeintegrarvoz() or not pck_kelpo_voz.existetabela('voz_usuarios')
   or not pck_kelpo_voz.existetabela('voz_usuarios_foto') then
  return;
end if;
u := pck_kelpo_voz.getusuariovoz(pEmailPesquisa);
if not u.existe or u.idpessoa is distinct from pIdPessoa then
  return;
end if;
update voz_usuarios_foto f set foto = pFoto where f.idusuario = u.id;
if not found then
  insert into voz_usuarios_foto (idusuario, foto) values (u.id, pFoto);
end if;)"},

    {"removerPessoaFoto", u"pIdPessoa numeric, pEmailPesquisa varchar", u"void",
     u"u pck_kelpo_voz.tusuariovoz;",
     uR"(if not pck_kelpo_voz.podeintegrarvoz() or not pck_kelpo_voz.existetabela('voz_usuarios')
   or not pck_kelpo_voz.existetabela('voz_usuarios_foto') then
  return;
end if;
u := pck_kelpo_voz.getusuariovoz(pEmailPesquisa);
if u.existe and u.idpessoa = pIdPessoa then
  delete from voz_usuarios_foto f where f.idusuario = u.id;
end if;)"},

    {"atualizarPessoa",
     u"pId numeric, pEmailPesquisa varchar, pEmailGravacao varchar, pTipo varchar, pNome varchar, pApelido "
     u"varchar, "
     u"pSenha varchar, pInativo varchar, pCodHierarquia varchar, pCodDepartamento varchar, out pIdUsuario "
     u"numeric",
     u"numeric",
     u"cfg record;\nv_status varchar;\nv_grupo numeric := 0;\nv_codigo varchar;\nv_nome varchar;\n"
     u"u pck_kelpo_voz.tusuariovoz;\nv_foto bytea;\nv_equipe numeric;",
     uR"(pIdUsuario := 0;
if not (pck_kelpo_voz.existetabela('configuracao_voz') and pck_kelpo_voz.existetabela('voz_usuarios')
        and pck_kelpo_voz.existetabela('voz_usuarios_grupos') and pck_kelpo_voz.existetabela('voz_usuarios_foto')
        and pck_kelpo_voz.existetabela('voz_superiores')) then
  return;
end if;
if coalesce(pId, 0) <= 0 or nullif(trim(pNome), '') is null or nullif(trim(pApelido), '') is null
   or nullif(trim(pTipo), '') is null or nullif(trim(pInativo), '') is null or nullif(trim(pCodHierarquia), '') is null
   or nullif(trim(pCodDepartamento), '') is null
   or (nullif(trim(pEmailPesquisa), '') is null and nullif(trim(pEmailGravacao), '') is null)
   or not pck_kelpo_voz.podeintegrarvoz() then
  return;
end if;
select v.tipo_pessoasintegradas, v.integra_grupos, v.tipo_intgruposusuarios into cfg from configuracao_voz v limit 1;
if strpos(upper(coalesce(cfg.tipo_pessoasintegradas, '')), upper(trim(pTipo))) = 0 then
  return;
end if;
v_status := case when coalesce(nullif(trim(pInativo), ''), '0') = '0' then 'A' else 'I' end;
if cfg.integra_grupos = '1' then
  case upper(cfg.tipo_intgruposusuarios)
    when 'H' then
      v_codigo := pCodHierarquia;
      v_nome := (select h.nome from hierarquias h where h.codigo = pCodHierarquia);
    when 'D' then
      v_codigo := pCodDepartamento;
      v_nome := (select d.nome from departamentos d where d.codigo = pCodDepartamento);
    when 'E' then
      select e.codigo, e.nome into v_codigo, v_nome
        from gpe_equipes_pessoas ep join gpe_equipes e on e.id = ep.idequipe
       where ep.idpessoa = pId order by e.id limit 1;
    else
      null;
  end case;
  if nullif(trim(v_nome), '') is not null then
    v_grupo := pck_kelpo_voz.atualizargrupo(cfg.tipo_intgruposusuarios, v_codigo, v_nome);
  end if;
end if;
u := pck_kelpo_voz.getusuariovoz(pEmailPesquisa);
if u.existe and u.idpessoa = pId then
  update voz_usuarios v
     set nome = pApelido, nome_completo = pNome, senha = null, email = pEmailGravacao,
         idgrupo = case when v_grupo <> 0 then v_grupo else v.idgrupo end, status = v_status
   where v.id = u.id;
elsif not u.existe then
  insert into voz_usuarios (email, nome, nome_completo, senha, idgrupo, status, ext_usr_id)
  values (pEmailGravacao, pApelido, pNome, null, nullif(v_grupo, 0), v_status, pId);
end if;
u := pck_kelpo_voz.getusuariovoz(pEmailGravacao);
if not u.existe or u.idpessoa is distinct from pId then
  return;
end if;
pIdUsuario := u.id;
select f.foto into v_foto from pessoas_fotos f where f.idpessoa = pId limit 1;
if found then
  perform pck_kelpo_voz.atualizarpessoafoto(pId, pEmailGravacao, v_foto);
end if;
perform pck_kelpo_voz.atualizarsuperiorgestor(pId);
for v_equipe in select distinct e.idequipepessoa from equipes_v e where e.idpessoa = pId loop
  perform pck_kelpo_voz.atualizarsuperiorpessoa(pId, v_equipe);
end loop;)"},

    {"removerPessoa", u"pId numeric, pEmailPesquisa varchar", u"void", u"u pck_kelpo_voz.tusuariovoz;",
     uR"(if not pck_kelpo_voz.podeintegrarvoz() or not pck_kelpo_voz.existetabela('voz_usuarios') then
  return;
end if;
u := pck_kelpo_voz.getusuariovoz(pEmailPesquisa);
if u.existe and u.idpessoa = pId then
  update voz_usuarios v set status = 'I' where v.id = u.id;
end if;)"},

    {"atualizarSubstituicao",
     u"pId numeric, pIdPessoa numeric, pIdSubstituto numeric, pDataInicial oracle.date, pDataFinal "
     u"oracle.date, "
     u"pCodMovimentacao varchar, pObservacao varchar",
     u"void", u"v_fim oracle.date;\nv_usuario numeric;\nv_substituto numeric;\nv_subst numeric;",
     uR"(v_fim := coalesce(pDataFinal, add_months(pDataInicial, 240));
if coalesce(pIdPessoa, 0) = 0 or coalesce(pIdSubstituto, 0) = 0 or pDataInicial is null or v_fim is null
   or not pck_kelpo_voz.existetabela('voz_usuarios_subst') or not pck_kelpo_voz.podeintegrarvoz()
   or not exists (select 1 from configuracao_voz v where v.integra_movsubstitutos = '1') then
  return;
end if;
v_usuario := pck_kelpo_voz.usuarioexistente(pIdPessoa);
v_substituto := pck_kelpo_voz.usuarioexistente(pIdSubstituto);
if v_usuario is null or v_substituto is null then
  return;
end if;
select s.id into v_subst from voz_usuarios_subst s where s.ext_sbt_id = pId and s.idusuario = v_usuario limit 1;
if v_subst is null then
  if pck_kelpo_voz.caracteristicavalida(pCodMovimentacao) then
    insert into voz_usuarios_subst (idusuario, idusuario_subst, data_inicio, data_fim, observacao, ext_sbt_id)
    values (v_usuario, v_substituto, pDataInicial, v_fim, pObservacao, pId);
  end if;
elsif pck_kelpo_voz.caracteristicavalida(pCodMovimentacao) then
  update voz_usuarios_subst s
     set idusuario_subst = v_substituto, data_inicio = pDataInicial, data_fim = v_fim, observacao = pObservacao
   where s.id = v_subst;
else
  delete from voz_usuarios_subst s where s.id = v_subst;
end if;)"},

    // The person's existing workflow user, by address and owner; null when none.
    {"usuarioExistente", u"pIdPessoa numeric", u"numeric", u"v_email varchar;\nu pck_kelpo_voz.tusuariovoz;",
     uR"(select pck_kelpo_voz.emailpessoa(p.emailempresa, p.email) into v_email from pessoas p where p.id = pIdPessoa;
if v_email is null then
  return null;
end if;
u := pck_kelpo_voz.getusuariovoz(v_email);
return case when u.existe and u.idpessoa = pIdPessoa then u.id end;)",
     vPrivate},

    {"removerSubstituicao", u"pId numeric, pIdPessoa numeric", u"void", u"v_usuario numeric;",
     uR"(if not pck_kelpo_voz.existetabela('voz_usuarios_subst') or not pck_kelpo_voz.podeintegrarvoz()
   or not exists (select 1 from configuracao_voz v where v.integra_movsubstitutos = '1') then
  return;
end if;
v_usuario := pck_kelpo_voz.usuarioexistente(pIdPessoa);
if v_usuario is not null then
  delete from voz_usuarios_subst s where s.ext_sbt_id = pId and s.idusuario = v_usuario;
end if;)"},

    // Whether the team links of managers are kept.
    {"integraGestores", u"", u"boolean", u"",
     uR"(return pck_kelpo_voz.podeintegrarvoz() and pck_kelpo_voz.existetabela('voz_superiores')
       and exists (select 1 from configuracao_voz v where v.integra_gestores = '1');)",
     vPrivate},

    {"atualizarSuperiorGestor", u"pIdGestor numeric", u"void",
     u"v_gestor numeric;\nv_membro numeric;\nm record;",
     uR"(if not pck_kelpo_voz.integragestores() then
  return;
end if;
v_gestor := pck_kelpo_voz.usuariopessoa(pIdGestor);
if v_gestor is null then
  return;
end if;
perform pck_kelpo_voz.removersuperiorgestor(pIdGestor);
-- Every member with an address of the teams the manager runs.
for m in select distinct e.idpessoa from equipes_v e
          join pessoas p on p.id = e.idpessoa
         where e.idgestor = pIdGestor and e.idpessoa <> pIdGestor
           and pck_kelpo_voz.emailpessoa(p.emailempresa, p.email) is not null
           and exists (select 1 from gpe_equipes_gestores gg join gpe_equipes ge on ge.id = gg.idequipe
                        where gg.idpessoa = pIdGestor and e.codequipe like ge.codigo || '%') loop
  v_membro := pck_kelpo_voz.usuariopessoa(m.idpessoa);
  if v_membro is not null and not exists (select 1 from voz_superiores s where s.idusuario = v_membro
                                              and s.idusuario_superior = v_gestor) then
    insert into voz_superiores (idusuario, idusuario_superior) values (v_membro, v_gestor);
  end if;
end loop;)"},

    {"removerSuperiorGestor", u"pIdGestor numeric", u"void", u"v_gestor numeric;",
     uR"(if not pck_kelpo_voz.integragestores() then
  return;
end if;
v_gestor := pck_kelpo_voz.usuarioexistente(pIdGestor);
if v_gestor is null then
  return;
end if;
delete from voz_superiores s
 where s.idusuario_superior = v_gestor
   and not exists (select 1 from equipes_v e join pessoas p on p.id = e.idpessoa
                    where e.idgestor = pIdGestor and pck_kelpo_voz.emailpessoa(p.emailempresa, p.email) is not null
                      and pck_kelpo_voz.usuarioexistente(e.idpessoa) = s.idusuario);)"},

    {"atualizarSuperiorPessoa", u"pIdPessoa numeric, pIdEquipe numeric", u"void",
     u"v_usuario numeric;\nv_gestor numeric;\nv_idgestor numeric;",
     uR"(if not pck_kelpo_voz.integragestores() then
  return;
end if;
v_usuario := pck_kelpo_voz.usuariopessoa(pIdPessoa);
if v_usuario is null then
  return;
end if;
-- The first manager of the team, by the most specific team and its order.
select e.idgestor into v_idgestor
  from equipes_v e
  join gpe_equipes_gestores gg on gg.idpessoa = e.idgestor
  join gpe_equipes ge on ge.id = gg.idequipe and e.codequipe like ge.codigo || '%'
 where e.idequipe = pIdEquipe and e.idgestor <> pIdPessoa
 order by ge.id desc, e.ordemgestor
 limit 1;
if v_idgestor is null or not exists (select 1 from pessoas p where p.id = v_idgestor
                                         and pck_kelpo_voz.emailpessoa(p.emailempresa, p.email) is not null) then
  return;
end if;
v_gestor := pck_kelpo_voz.usuariopessoa(v_idgestor);
if v_gestor is not null and not exists (select 1 from voz_superiores s where s.idusuario = v_usuario
                                            and s.idusuario_superior = v_gestor) then
  insert into voz_superiores (idusuario, idusuario_superior) values (v_usuario, v_gestor);
end if;)"},

    {"removerSuperiorPessoa", u"pIdPessoa numeric, pIdEquipe numeric", u"void", u"v_usuario numeric;",
     uR"(if not pck_kelpo_voz.integragestores() then
  return;
end if;
v_usuario := pck_kelpo_voz.usuarioexistente(pIdPessoa);
if v_usuario is null then
  return;
end if;
delete from voz_superiores s
 where s.idusuario = v_usuario
   and s.idusuario_superior in (select pck_kelpo_voz.usuarioexistente(e.idgestor) from equipes_v e
                                 where e.idequipepessoa = pIdEquipe);)"},
};

}  // namespace

std::unique_ptr<TPackage> TPackageCollection::GetPackageVOZ() {
  auto p = std::make_unique<TPackage>(QStringLiteral("voz"));
  p->AddType(QStringLiteral("tusuariovoz"),
             QStringLiteral(
                 "record (existe boolean, id numeric, email varchar(50), nome varchar(50), idgrupo numeric, "
                 "status varchar(1), idpessoa numeric)"),
             QString(), vPrivate);
  for (const TRotina& r : kRotinas) pacotes::adicionar(*p, r);
  return p;
}

}  // namespace kelpo::core
